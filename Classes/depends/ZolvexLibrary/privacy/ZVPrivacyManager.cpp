/*
 * Passes each request for a legal text on to the Java bridge, and holds nothing itself.
 */
#include "Classes/depends/ZolvexLibrary/privacy/ZVPrivacyManager.h"

#include "Classes/depends/ZolvexLibrary/privacy/android/ZVPrivacyManagerJNI.h"

bool ZVPrivacyManager::showLoginPrivacyDialog(std::function<void()> onAccept) {
    // The callback is moved on for the bridge to keep until the player accepts. False also comes
    // back when Java could not be asked.
    return ZVPrivacyManagerJNI::getInstance()->showLoginPrivacyDialog(std::move(onAccept));
}

void ZVPrivacyManager::showPrivacyDetail() {
    ZVPrivacyManagerJNI::getInstance()->showPrivacyDetail();
}

void ZVPrivacyManager::showUserProtocolDetail() {
    ZVPrivacyManagerJNI::getInstance()->showUserProtocolDetail();
}

void ZVPrivacyManager::showKidsPrivacyDetail() {
    ZVPrivacyManagerJNI::getInstance()->showKidsPrivacyDetail();
}

void ZVPrivacyManager::showKidsUserProtocolDetail() {
    ZVPrivacyManagerJNI::getInstance()->showKidsUserProtocolDetail();
}
