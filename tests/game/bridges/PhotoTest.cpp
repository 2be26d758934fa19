/*
 * Follows a photo from the game through the storage permission to a PNG file, and on to the
 * gallery or to sharing. Saving asks Java for permission first, and the file's result comes back
 * during a later step of the main loop. Sharing saves the photo to its own folder before Java is
 * asked to share it. The path of the last photo saved is kept in the settings, where the tests
 * read it back.
 */
#include "Classes/depends/ZolvexLibrary/social/QMSocialNetwork.h"
#include "Classes/depends/ZolvexLibrary/systemfunction/QMSystemFunction.h"
#include "engine/base/Clock.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HostFixture.h"

#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>

using namespace engine;

namespace {

class PhotoTest : public HostFixture {
protected:
    PhotoTest() {
        photo->at(0, 0) = {10, 20, 30};
        social.shareResultCallback = [this](int code) { codes.push_back(code); };
    }

    void save() {
        QMSystemFunction().saveToAlbum(
            photo, [this](bool saved) { saves.push_back(saved); }, "default");
    }
    // Is empty until a photo has been saved.
    static std::string lastPath() { return settings().getString("ShareAndroid"); }

    QMSocialNetwork& social = *QMSocialNetwork::getInstance();
    std::shared_ptr<Image> photo = std::make_shared<Image>(3, 2);
    std::vector<bool> saves;
    std::vector<int> codes;
};

TEST_F(PhotoTest, IsSavedOnceWithoutAlphaAndNamedAfterTheTime) {
    host.registerServices();
    // The clock is set in seconds and the file is named in milliseconds, so 5000000000 becomes
    // 5000000000000.png.
    wallClock().set(5'000'000'000);
    save();
    // Gives up the test's own reference, so the photo lives only as long as the pending save needs
    // it.
    const std::weak_ptr<Image> watched = std::exchange(photo, nullptr);
    // The host answers the permission request by itself, so this is one answer more than was asked
    // for and must not save the photo twice.
    host.send("nativeOnRequestStoragePermissionResult", {"true"});
    host.settle();
    EXPECT_TRUE(saves.empty());
    running().step(0);

    const std::string path = folder() + "home/default/5000000000000.png";
    EXPECT_EQ(saves, std::vector{true});
    EXPECT_EQ(lastPath(), path);
    EXPECT_TRUE(host.wasCalled("refreshDCIM", path));
    EXPECT_TRUE(watched.expired());
    // In a PNG the 8 bytes of signature are followed by the first chunk's length and name (4 + 4),
    // the width and height (4 + 4) and the bit depth (1), which puts the colour type at 25.
    constexpr int kColourTypeByte = 25;
    constexpr char kRgb = 2;
    EXPECT_EQ(readFile(path).value_or("").at(kColourTypeByte), kRgb);
    EXPECT_EQ(Image::loadFile(path).value_or(Image(1, 1)).at(0, 0), Color(10, 20, 30));
}

TEST_F(PhotoTest, SavingClearsTheDraftsThatEndedProcessesLeftAmongThePhotos) {
    host.registerServices();
    // Stays alive for the whole test, so its draft counts as still being written.
    const ChildProcess running([] { pause(); });
    const pid_t ended = endedProcessId();
    const std::string elsewhere = writeFile("elsewhere.png", "not a draft");
    for (const std::string photos : {"default", "share"}) {
        SCOPED_TRACE(photos);
        const auto inPhotos = [&](const std::string& name) {
            return folder() + "home/" + photos + "/" + name;
        };
        const std::string abandoned = fmt::format("1700000000000.png.{}.part", ended);
        // A draft is removed only if its name is digits, ".png.", the number of an ended process
        // and ".part". These differ in one point each: a living process, this process, a name of
        // letters, no name, another picture type, and a number with a leading zero.
        const std::string kept[] = {
            fmt::format("1700000000001.png.{}.part", running.id()),
            fmt::format("1700000000002.png.{}.part", getpid()),
            fmt::format("party.png.{}.part", ended),
            fmt::format(".png.{}.part", ended),
            fmt::format("1700000000003.jpg.{}.part", ended),
            fmt::format("1700000000004.png.0{}.part", ended),
        };
        writeFile("home/" + photos + "/" + abandoned, "half a photo");
        for (const std::string& name : kept) {
            writeFile("home/" + photos + "/" + name, "");
        }
        // The name fits the pattern, but it belongs to a link. Neither the link nor the file it
        // points to may be deleted.
        const std::string link = inPhotos(fmt::format("1700000000005.png.{}.part", ended));
        std::filesystem::create_symlink(elsewhere, link);

        QMSystemFunction().saveToAlbum(
            photo, [this](bool saved) { saves.push_back(saved); }, photos);
        deliver();
        EXPECT_FALSE(std::filesystem::exists(inPhotos(abandoned)));
        for (const std::string& name : kept) {
            EXPECT_TRUE(std::filesystem::exists(inPhotos(name))) << name;
        }
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        EXPECT_TRUE(std::filesystem::exists(elsewhere));
    }
    EXPECT_EQ(saves, std::vector(2, true));
}

TEST_F(PhotoTest, NothingIsWrittenWithoutABridgeAPermissionOrAStoragePath) {
    save();
    // Without a bridge there is nobody to ask, so the refusal comes at once, with no delivery
    // needed.
    EXPECT_EQ(saves, std::vector{false});

    host.registerServices();
    host.tell("storage", "deny");
    save();
    deliver();

    // Permission is granted again, so that the empty storage path is the only thing left to stop
    // the save.
    host.tell("storage", "grant");
    host.setStorageFolder("");
    save();
    deliver();

    EXPECT_EQ(saves, std::vector(3, false));
    EXPECT_EQ(lastPath(), "");
    EXPECT_FALSE(host.wasCalled("refreshDCIM"));
}

TEST_F(PhotoTest, AFailedWriteIsReportedAndNeverShared) {
    host.registerServices();
    // A plain file where the folder should be makes the write fail.
    writeFile("home/share", "a file in the folder's way");
    int done = 0;
    social.shareWithImage(photo, [&] { ++done; });
    deliver();
    EXPECT_EQ(codes, std::vector{0});
    // The completion function runs after a failure too, while the result code 0 goes to the slot.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(host.wasCalled("shareWithImage"));
}

TEST_F(PhotoTest, OnePhotoCanBeSharedAgainAndEveryResultReachesTheSlot) {
    host.registerServices();
    for (const char* answer : {"ok", "fail"}) {
        host.tell("share", answer);
        social.shareWithImage(photo, nullptr);
        deliver();
        EXPECT_TRUE(lastPath().starts_with(folder() + "home/share/"));
        EXPECT_TRUE(host.wasCalled("shareWithImage", lastPath()));
        // Java's answer to the share comes after the photo was handed over; waiting for it here
        // keeps the two results in order.
        host.settle();
    }
    social.shareResultCallback = nullptr;
    // With the slot empty this result has nowhere to go, so the codes stay at one success and one
    // failure.
    host.send("nativeNetworkResult", {"1"});
    deliver();
    EXPECT_EQ(codes, (std::vector{1, 0}));
}

}  // namespace
