// Opens the legal texts, which the Java side shows. Nothing happens until it has registered.
#pragma once

#include "Classes/component/helper/SingleTon.h"

#include <functional>

class ZVPrivacyManager : public LastingSingleTon<ZVPrivacyManager> {
public:
    // Answers whether the first-run dialog is shown. `onAccept` runs once, on Java's thread.
    bool showLoginPrivacyDialog(std::function<void()> onAccept);
    void showPrivacyDetail();
    void showUserProtocolDetail();
    void showKidsPrivacyDetail();
    void showKidsUserProtocolDetail();
    bool canPriacyPolicy() const { return true; }
};
