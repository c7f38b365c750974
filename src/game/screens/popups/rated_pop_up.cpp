#include "game/screens/popups/rated_pop_up.h"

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

}  // namespace Tollan
