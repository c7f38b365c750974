#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Toggle;

/// One choice from a list that opens on a click.
class Dropdown : public Selectable {
public:
    static void Reflect(Type<Dropdown>& type);

    /// The index of the chosen option; 0 when there are none.
    int GetValue() const { return Constrain(value); }
    void SetValue(int index, Notify notify = Notify::Yes);

    bool IsOpen() const { return list && list->GetObject().ActiveSelf(); }
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& event) override;

    std::vector<std::string> options;
    Ref<Label> caption;
    Ref<RectTransform> list;  ///< An inactive child, shown below the control, or above when there is no room.
    Ref<Toggle> item;         ///< An inactive row of the list, copied for each option and named after it.
    BoundEvent<int> onValueChanged;

protected:
    void OnEnable() override;
    void LateUpdate() override { ShowCaption(); }

private:
    int Constrain(int index) const;
    void AddRow(int index);
    void PlaceList();
    void ShowCaption();

    int value = 0;
    std::vector<Ref<SceneObject>> rows;
};

}  // namespace Engine
