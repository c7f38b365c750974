/*
 * Hands the UI's types to the reflection registry, each under `Module::Engine`. The four calls
 * group them by use: what is drawn, what arranges, what handles events and scrolling, and the
 * controls.
 */
#include "engine/ui/register_types.h"

#include "engine/reflect/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/linear_layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/shadow.h"
#include "engine/ui/slider.h"
#include "engine/ui/text/font.h"
#include "engine/ui/toggle.h"

namespace Engine {

void RegisterUiTypes() {
    Registry::Add<Canvas, CanvasGroup, Graphic, Image, Label, Font, Shadow, Mask>(Module::Engine);
    Registry::Add<RowLayout, ColumnLayout, GridLayout, LayoutItem, ContentFitter>(Module::Engine);
    Registry::Add<EventSystem, EventTrigger, ScrollView>(Module::Engine);
    // `Slider` names `Selectable` as its base in its own `Reflect`; here too the base stands ahead
    // of it.
    Registry::Add<Selectable, Button, Toggle, ToggleGroup, Slider, InputField, Dropdown>(Module::Engine);
}

}  // namespace Engine
