// The methods of the Java class com.common.android.systemfunction.QMSystemFunction.
#pragma once

#include "Classes/depends/ZolvexLibrary/jni/JavaBridge.h"

#include <array>

namespace systemMethods {

constexpr const char* kTakesText = "(Ljava/lang/String;)V";
constexpr const char* kTakesTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kTakesThreeTexts =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kGivesText = "()Ljava/lang/String;";

constexpr JavaMethod kSendEmail{"sendMailByIntent", kTakesTwoTexts,
                                "get Method SendEmail id Failed!",
                                "SystemFunctionManager::sendEmail() failed!"};
constexpr JavaMethod kRequestStorage{"requestStoragePermission", "()V",
                                     "get MethodRequestStoragePermission id Failed!"};
constexpr JavaMethod kPopAlert{"popAlertDialog", kTakesTwoTexts,
                               "get Method popAlertDialog id Failed!",
                               "SystemFunctionManager::popAlertDialog() failed!"};
constexpr JavaMethod kMakeToast{"makeToast", kTakesText, "get Method makeToast id Failed!",
                                "SystemFunctionManager::makeToast() failed!"};
constexpr JavaMethod kShowMoreGame{"showMoreGame", "()V", "get Method ShowMoreGame id Failed!",
                                   "SystemFunctionManager::showMoreGame() failed!"};
constexpr JavaMethod kShowPrivacy{"showPrivacy", "()V", "get Method showPrivacy id Failed!",
                                  "SystemFunctionManager::showPrivacy() failed!"};
constexpr JavaMethod kGoToMarket{"go2MarketDetail", "()V", "get MethodGo2MarketDetail id Failed!",
                                 "SystemFunctionManager::Go2MarketDetail() failed!"};
constexpr JavaMethod kRating{"rating", "()V", "get MethodRating id Failed!",
                             "SystemFunctionManager::rating() failed!"};
constexpr JavaMethod kContactUs{"contactUs", "()V", "get MethodContactUs id Failed!",
                                "SystemFunctionManager::ContactUs() failed!"};
constexpr JavaMethod kSendAssetPicture{"sendEmailAndAssetPic", kTakesThreeTexts,
                                       "get MethodSendEmailAndAssetPic id Failed!",
                                       "SystemFunctionManager::sendEmailAndAssetPic() failed!"};
constexpr JavaMethod kSendFilePicture{"sendEmailAndFilePic", kTakesThreeTexts,
                                      "get MethodSendEmailAndFilePic id Failed!",
                                      "SystemFunctionManager::sendEmailAndFilePic() failed!"};
constexpr JavaMethod kGetStoragePath{"getSdCardPath", kGivesText,
                                     "get MethodGetSdCardPath id Failed!",
                                     "SystemFunctionManager::getSdCardPath() failed!"};
constexpr JavaMethod kCheckNetwork{"checkNetworkAvailable", "()Z",
                                   "get MethodCheckNetworkAvailable id Failed!",
                                   "SystemFunctionManager::checkNetworkAvailable() failed!"};
constexpr JavaMethod kIsTablet{"isTabletAvailable", "()Z", "get MethodIsTableAvailable id Failed!",
                               "SystemFunctionManager::isTabletAvailable() failed!"};
constexpr JavaMethod kDensityScale{"densityScale", "()F", "get MethodDensityScale id Failed!",
                                   "SystemFunctionManager::densityScale() failed!"};
constexpr JavaMethod kRateUs{"rating", "()V", "get MethodRateUs id Failed!",
                             "SystemFunctionManager::rateUs() failed!"};
constexpr JavaMethod kNewsBlast{"newsBlast", "()V", "get MethodNewsBlast id Failed!",
                                "SystemFunctionManager::doNewsBlast() failed!",
                                "SystemFunctionManager.cpp doNewsBlast"};
constexpr JavaMethod kRefreshGallery{"refreshDCIM", kTakesText, "get MethodRefreshDCIM id Failed!",
                                     "SystemFunctionManager::refreshDCIM() failed!",
                                     "SystemFunctionManager.cpp refreshDCIM"};
constexpr JavaMethod kListAssets{
    "listAssetFiles", "(Ljava/lang/String;)I", "get MethodListAsset id Failed!",
    "SystemFunctionManager::listAssetFiles() failed!", "SystemFunctionManager.cpp listAssetFiles"};
constexpr JavaMethod kSetMultipleTouch{"setMultipleTouchEnabled", "(Z)V",
                                       "get MethodSetMultipleTouchEnabled id Failed!",
                                       "SystemFunctionManager::setMultipleTouchEnabled() failed!",
                                       "SystemFunctionManager.cpp setMultipleTouchEnabled"};
constexpr JavaMethod kCheckAlbum{"checkAlbumPermission", "()V",
                                 "get MethodCheckPermission id Failed!",
                                 "SystemFunctionManager::checkAlbumPermission() failed!"};
constexpr JavaMethod kIsMultipleTouch{"isMultipleTouchEnabled", "()Z",
                                      "get MethodIsMultipleTouchEnabled id Failed!",
                                      "SystemFunctionManager::isMultipleTouchEnabled() failed!"};
constexpr JavaMethod kGetVersion{"getAppVersionString", kGivesText,
                                 "get MethodGetAppVersionString id Failed!",
                                 "SystemFunctionManager::getAppVersionString() failed!"};
constexpr JavaMethod kShowIcpPage{"showICPPage", "()V", "get MethodShowICPPage id Failed!",
                                  "SystemFunctionManager::showICPPage() failed!"};

constexpr std::array kMethods{
    &kSendEmail,       &kRequestStorage,  &kPopAlert,       &kMakeToast,  &kShowMoreGame,
    &kShowPrivacy,     &kGoToMarket,      &kRating,         &kContactUs,  &kSendAssetPicture,
    &kSendFilePicture, &kGetStoragePath,  &kCheckNetwork,   &kIsTablet,   &kDensityScale,
    &kRateUs,          &kNewsBlast,       &kRefreshGallery, &kListAssets, &kSetMultipleTouch,
    &kCheckAlbum,      &kIsMultipleTouch, &kGetVersion,     &kShowIcpPage};
constexpr JavaService kService{kMethods, JavaService::IfIncomplete::Refuse,
                               "get STSystemFunction class Failed!", "Cache stSFJava Failed!"};

}  // namespace systemMethods
