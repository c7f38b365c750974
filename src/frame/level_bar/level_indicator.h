#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/orvane.h"

namespace Orvane {

/// One cell of the level bar.
class LevelIndicator : public Component {
public:
    static void Reflect(Type<LevelIndicator>& type);

    void SetText(std::string newText) { text->SetText(std::move(newText)); }
    Ref<Label> GetText() const { return text; }
    Ref<SceneObject> GetOutline() const { return selectionOutline; }
    int GetIndex() const { return index; }
    void SetIndex(int number) { index = number; }
    void SetColor(Color color) { image->color = color; }
    /// Shows the bonus picture in place of the number.
    void ActivateBonus();

    Ref<Image> image;
    Ref<Label> text;
    Ref<SceneObject> bonusPicture;      ///< Inactive in the template.
    Ref<SceneObject> selectionOutline;  ///< Carries an image.

private:
    int index = 0;  ///< The number of its level, counted from 1.
};

}  // namespace Orvane
