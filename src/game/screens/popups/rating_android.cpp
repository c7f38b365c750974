#include "game/screens/popups/rating_android.h"

#include "engine/device/device.h"
#include "game/flow/game_manager.h"

namespace Tollan {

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
