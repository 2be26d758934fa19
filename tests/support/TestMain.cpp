// The main of every unit test program: GoogleMock's own, with each test started afresh.
#include "tests/support/FreshStart.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The listeners own what they are given.
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    return RUN_ALL_TESTS();
}
