// Which kind of store a build is released on.
#pragma once

class GameConfigure {
public:
    // `AnyStore` is only for asking: it matches either store.
    enum class ReleasePlatform { None = 0, AnyStore = 1, FirstStore = 2, SecondStore = 3 };

    static void setReleasePlatform(ReleasePlatform platform) { platform_ = platform; }
    static ReleasePlatform getReleasePlatform() { return platform_; }
    static bool isReleasePlatform(ReleasePlatform platform) {
        if (platform == ReleasePlatform::AnyStore) {
            return platform_ == ReleasePlatform::FirstStore ||
                   platform_ == ReleasePlatform::SecondStore;
        }
        return platform == platform_;
    }

private:
    static inline ReleasePlatform platform_ = ReleasePlatform::None;
};
