/*
 * Adds the input components and the cheat menu's types to the type registry, under the Toolkit
 * module. A further type needs its header included here and its name in one of the two lists.
 */
#include "input/register_types.h"

#include "engine/reflect/registry.h"
#include "input/cheat_menu/cheat_menu_canvas.h"
#include "input/cheat_menu/toggle_ui_default_cheat.h"
#include "input/draw_line.h"
#include "input/joysticks/movable_virtual_joystick.h"
#include "input/joysticks/non_drawing_graphic.h"
#include "input/joysticks/stretchable_joystick.h"
#include "input/recorder/input_recorder_canvas.h"

namespace Orvane {

void RegisterInputTypes() {
    using namespace Controls;
    using namespace DebugTools;
    // The short names resolve through the using directives above, which end with this function.
    Registry::Add<InputRecorderCanvas, MovableVirtualJoystick, StretchableJoystick,
                  UI::Widgets::NonDrawingGraphic, DrawLine::DrawLine>(Module::Toolkit);
    Registry::Add<CheatMenuCanvas, CheatMenuButton, CheatMenuDoOnce, CheatMenuToggle, CheatMenuDropdown,
                  CheatMenuSlider, CheatMenuSelection, ToggleUIDefaultCheat>(Module::Toolkit);
}

}  // namespace Orvane
