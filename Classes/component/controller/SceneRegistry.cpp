/*
 * Pairs each screen's type and class name with the function that creates it, for `SceneEnter` to
 * build its lookup tables from.
 */
#include "Classes/component/controller/SceneRegistry.h"

#include "Classes/rewards/GetGifts.h"
#include "Classes/scene/DecorateCake.h"
#include "Classes/scene/DressUpScene.h"
#include "Classes/scene/HomeScene.h"
#include "Classes/scene/MakeUpScene.h"
#include "Classes/scene/MapScene.h"
#include "Classes/scene/PhotoScene.h"
#include "Classes/scene/SpaScene.h"

std::vector<SceneEntry> registeredScenes() {
    using enum SceneEnter::SceneType;
    // Types and names must be unique, since a later row would replace an earlier one in the maps.
    // `None` has no row, so entering it only logs a warning.
    return {
        {Home, "HomeScene", HomeScene::createScene},
        {Map, "MapScene", MapScene::createScene},
        {MakeUp, "MakeUpScene", MakeUpScene::createScene},
        {Spa, "SpaScene", SpaScene::createScene},
        {DressUp, "DressUpScene", DressUpScene::createScene},
        {Photo, "PhotoScene", PhotoScene::createScene},
        {GiftRoom, "GetGifts", GetGifts::createScene},
        {Cake, "DecorateCake", DecorateCake::createScene},
    };
}
