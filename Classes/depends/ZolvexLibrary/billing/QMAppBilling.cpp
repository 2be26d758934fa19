/*
 * Passes requests straight to the `IAPBillingVelt` singleton and returns its answers. The class
 * holds no state of its own, so separate instances behave alike.
 */
#include "Classes/depends/ZolvexLibrary/billing/QMAppBilling.h"

#include "Classes/depends/ZolvexLibrary/billing/android/IAPBillingVelt.h"

bool QMAppBilling::getSwitchState(const std::string& key) const {
    return IAPBillingVelt::getInstance()->getSwitchState(key);
}

bool QMAppBilling::showRatingntrance() const {
    return IAPBillingVelt::getInstance()->showRatingntrance();
}

void QMAppBilling::showUserCenter() const {
    IAPBillingVelt::getInstance()->showUserCenter();
}

void QMAppBilling::showNuvoMoreGame() const {
    IAPBillingVelt::getInstance()->showNuvoMoreGame();
}

std::int64_t QMAppBilling::getServerTimeVelt() const {
    return IAPBillingVelt::getInstance()->getServerTimeVelt();
}
