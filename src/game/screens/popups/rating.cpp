#include "game/screens/popups/rating.h"

#include "engine/device/device.h"
#include "game/flow/game_manager.h"
#include "game/save/save.h"
#include "mobile/native/zor_native.h"

namespace Tollan {

void RatedPopUp::Reflect(Type<RatedPopUp>& type) {
    type.StaticMethod("AskRate", &RatedPopUp::AskRate);
    type.StaticMethod("RatedCallback", &RatedPopUp::RatedCallback);
    type.StaticMethod("NotRatedCallback", &RatedPopUp::NotRatedCallback);
    type.StaticMethod("LaterCallback", &RatedPopUp::LaterCallback);
}

void RatedPopUp::AskRate() {
    if (Save::data->shouldAskToRate) Orvane::MobileToolkit::Native::ZorNative::Dialogs().ShowRateDialog();
}

void RatedPopUp::RatedCallback() {
    Save::data->shouldAskToRate = false;
}

void RatingAndroid::Reflect(Type<RatingAndroid>& type) {
    type.Method("ShowPopup", &RatingAndroid::ShowPopup);
    type.Method("HidePopup", &RatingAndroid::HidePopup);
    type.Method("LaunchRate", &RatingAndroid::LaunchRate);
}

void RatingAndroid::LaunchRate() {
    Device::Current().OpenUrl(GameManager::instance->GetAndroidURL());
    HidePopup();
}

}  // namespace Tollan
