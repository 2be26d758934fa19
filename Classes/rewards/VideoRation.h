// How many videos the free store allows: 21 in a window of one day, with a minute's rest after
// every second one. Making one reads the stored window, and resets it if it has expired.
#pragma once

#include <cstdint>

class VideoRation {
public:
    VideoRation();

    void countVideo();
    // A whole day once the window is used up.
    std::int64_t secondsToWait() const;
    // Whether the rest after a pair of videos ends in this very second.
    bool isLastSecondOfRest() const;

private:
    bool hasExpired() const;
    void storeWindow(std::int64_t start) const;

    // When the window began; 0 while there is none.
    std::int64_t m_lOneDayClickTime;
    int m_iClickAdsCount;
};
