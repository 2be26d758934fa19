// The game as the engine sees it: readies the shared services in order, and shows the splash.
#pragma once

#include "Classes/depends/ZolvexLibrary/ads/DelegateManager.h"
#include "Classes/depends/ZolvexLibrary/ads/ZVAdsDelegate.h"
#include "engine/platform/Application.h"

class PartyDayApp : public engine::Application, public DelegateManager<ZVAdsDelegate> {
public:
    engine::SurfaceRequest surface() const override;
    bool onLaunch() override;
    void onQuit() override;
};
