/*
 * Builds forms out of JSON, drives them with scripted taps and keys, and checks the texts, values
 * and reports that come out. An entry travels from its input field through the formulas that list
 * it as a variable and on into a text with placeholders, while validators judge the same fields.
 * Several tests work on one scene step by step, so later expectations build on what was typed
 * before. Errors and warnings leave the log as they are checked, so a repeated report shows up as
 * an extra element.
 */
#include <fmt/format.h>

#include "engine/core/culture.h"
#include "engine/core/number_parsing.h"
#include "engine/core/text_format.h"
#include "engine/render/sprite.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_test.h"
#include "ui/forms/input_field_form_validator.h"
#include "ui/forms/variabled_text.h"

namespace Orvane::UI::Widgets {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The summary comes first, so that it listens to the fields before they awake.
constexpr const char* ORDER_FORM = R"({ "name": "Form", "rect": { "stretch": 0 },
  "components": [{ "type": "ColumnLayout" }],
  "children": [
    { "name": "Summary", "template": "ui/label", "components": [
        { "type": "Label", "text": "{0}: {1} for {f0:C}" },
        { "type": "VariabledText", "m_Variables": ["#Mail", "#Size"], "m_Formulas": ["#Net"] } ] },
    { "name": "Mail", "template": "ui/input_field", "components": [
        { "type": "InputFieldFormValidator", "m_ValidationType": "Email", "m_ErrorMessage": "mail" },
        { "type": "InputFieldFormValidator", "m_ValidationType": "Equal", "m_ValidationValue": "boss",
          "m_IsSubValidator": true, "m_ValidationCallback": "Checkmark", "m_ValidationGraphic": "#Mark",
          "m_ValidationOKSprite": "icons/check", "m_ValidationNOKSprite": "icons/close" } ] },
    { "name": "Mark", "template": "ui/icon" },
    { "name": "Count", "template": "ui/formatted_field", "components": [
        { "type": "FormattedInputField", "Value": "1", "Format": "{0:N1} kg", "NumberGroupSeparator": " " },
        { "type": "InputFieldFormValidator", "m_ValidationType": "More", "m_ValidationValue": "1",
          "m_ValueComputationMethodType": "FormattedFieldNumeral", "m_ErrorMessage": "count" } ] },
    { "name": "Net", "template": "ui/formula_field",
      "components": [{ "type": "Formula", "m_Variables": ["#Count"], "m_Formula": "{0}*2" }] },
    { "name": "Gross", "template": "ui/formula_field",
      "components": [{ "type": "Formula", "m_Variables": ["#Net"], "m_Formula": "{0}+0.5" }] },
    { "name": "Size", "template": "ui/dropdown", "components": [
        { "type": "Dropdown", "options": ["none", "big"] }, { "type": "DropdownFormValidator", "m_ErrorMessage": "size" } ] },
    { "name": "Agree", "template": "ui/toggle", "components": [{ "type": "ToggleFormValidator", "m_ErrorMessage": "agree" }] },
    { "name": "Hidden", "template": "ui/toggle", "active": false, "components": [{ "type": "ToggleFormValidator" }] },
    { "name": "Result", "template": "ui/label" },
    { "name": "Send", "template": "ui/button", "components": [
        { "type": "Button", "onClick": [{ "call": "Label.SetText", "target": "#Result", "argument": "sent" }] },
        { "type": "FormCheckValidation", "m_FormRoot": "#Form", "m_NOKEvent": [{ "call": "Label.SetText", "target": "#Result" }] } ] },
    { "name": "Reset", "template": "ui/button_shape", "components": [{ "type": "ClearFormButton", "m_RootObjectToReset": "#Form" }] } ] })";

/// A designer's own rule: a text counts as its length.
struct LengthRule : Component {
    static void Reflect(Type<LengthRule>& type) {
        type.StaticMethod(
            "Measure", +[](Ref<InputFieldFormValidator> validator) {
                // This number is compared in place of the text. Under More than 3, "abcd" passes
                // as 4, while "999" fails as 3, though it would pass if it were read as a number.
                validator->SetNumeralValue(static_cast<float>(validator->GetRawValue().size()));
            });
    }
};

class FormsTest : public UiTest {
protected:
    static std::string Entry(std::string_view name) { return Get<InputField>(name)->Text(); }
    void Enter(const std::string& field, const std::string& text) {
        // Return ends the edit; typing alone does not move the checkmark of the form. In a plain
        // field the typing goes on behind the old text, in a formatted field it replaces it.
        Play(fmt::format("tap {}\ntype {}\nkey Return", field, text));
    }

    // Spawns a new object per call, so no earlier text or rule can affect the verdict. The rule is
    // a run of JSON fields without braces, set into the validator's own object.
    bool Accepts(const std::string& rule, const std::string& text) {
        const auto field =
            Spawn(R"({ "components": [{ "type": "InputField" }, { "type": "InputFieldFormValidator", )" +
                  rule + "}] }");
        field->GetComponent<InputField>()->SetText(text);
        return field->GetComponent<FormValidator>()->IsValid();
    }
};

TEST_F(FormsTest, AFormValidatesComputesSubmitsAndResets) {
    Show(ORDER_FORM);
    EXPECT_EQ(TextOf("Summary"), ": none for 2 €");
    Play("tap Send");
    // The failure event has no argument of its own, so the label receives the messages, in the
    // order of the fields. Count fails because 1 is not more than 1. The inactive Hidden toggle is
    // not asked, or it would block the sending below.
    EXPECT_EQ(TextOf("Result"), "mail\ncount\nsize\nagree\n");

    Play("tap Mail\ntype boss");
    EXPECT_EQ(TextOf("Summary"), "boss: none for 2 €");
    Play("expect Mark:Image.sprite \"icons/close\"\nkey Return\nexpect Mark:Image.sprite \"icons/check\"");
    // The typing goes on behind "boss", which completes the address and at the same time breaks
    // the rule that the text equals "boss".
    Enter("Mail", "@example.org");
    Enter("Count", "1234.5");
    EXPECT_EQ(Entry("Count"), "1 234,5 kg");
    // Two formulas in a row: 1234.5 * 2 = 2469 for Net, then + 0.5. Gross has to be computed after
    // Net.
    EXPECT_EQ(Entry("Gross"), "2469,5");
    Play("tap Size\ntap big\ntap Send");
    EXPECT_EQ(TextOf("Summary"), "boss@example.org: big for 2 469 €");
    EXPECT_EQ(TextOf("Result"), "agree\n");
    // The sub validator fails, as its mark shows, yet the form is sent: it drives the graphic and
    // has no say in the whole.
    Play("tap Agree\ntap Send\nexpect Mark:Image.sprite \"icons/close\"");
    EXPECT_EQ(TextOf("Result"), "sent");

    // Reset brings back the starting values, not blanks, so Count is 1 again and Gross 1 * 2 +
    // 0.5. The toggle stays ticked, which is why "agree" is not among the messages.
    Play("tap Reset\ntap Send");
    EXPECT_EQ(TextOf("Summary"), ": none for 2 €");
    EXPECT_EQ(Entry("Count"), "1,0 kg");
    EXPECT_EQ(Entry("Gross"), "2,5");
    EXPECT_EQ(TextOf("Result"), "mail\ncount\nsize\n");
}

TEST_F(FormsTest, ValidatorsCompareTextsOrNumbers) {
    Registry::Add<LengthRule>(Module::Game);
    // A row holds one text that must pass and one that must fail. Under None the texts themselves
    // are compared, so "1.0" is not equal to "1"; under Numeral it is. A text that is no number,
    // like "two", fails even NotEqual.
    const struct {
        const char *type, *method, *value, *valid, *invalid;
    } cases[] = {{"NotEmpty", "None", "", " ", ""},           {"Equal", "None", "1", "1", "1.0"},
                 {"Equal", "Numeral", "1", "1.0", "2"},       {"NotEqual", "None", "1", "1.0", "1"},
                 {"NotEqual", "Numeral", "1", "2", "two"},    {"MoreOrEqual", "Numeral", "1", "1", "0.9"},
                 {"More", "Numeral", "1", "1.1", "1"},        {"LessOrEqual", "Numeral", "1", "1", "1.1"},
                 {"Less", "Numeral", "1", "-3", "1"},         {"Less", "Numeral", "1", "0", ""},
                 {"More", "CustomMethod", "3", "abcd", "999"}};
    const auto rule = [](const char* type, const char* method, const char* value) {
        return fmt::format(
            R"("m_ValidationType": "{}", "m_ValueComputationMethodType": "{}", "m_ValidationValue": "{}",
                              "m_CustomComputationMethod": [{{ "call": "LengthRule.Measure" }}])",
            type, method, value);
    };
    for (const auto& [type, method, value, valid, invalid] : cases) {
        EXPECT_TRUE(Accepts(rule(type, method, value), valid)) << type << " " << valid;
        EXPECT_FALSE(Accepts(rule(type, method, value), invalid)) << type << " " << invalid;
    }
    // An order needs a computed number, so without a method even 5 does not count as more than 1.
    EXPECT_FALSE(Accepts(rule("More", "None", "1"), "5"));

    // The entry is read with the decimal comma of the user's culture, while the rule's own value
    // keeps its point. This comes last, so that the cases above run under the culture they started
    // in.
    Culture::SetCurrent(Culture::Named("de-DE"));
    EXPECT_TRUE(Accepts(rule("Equal", "Numeral", "0.5"), "0,5"));
}

TEST_F(FormsTest, EmailAddressesOfAnyLengthAreChecked) {
    const std::string rule = R"("m_ValidationType": "Email")";
    for (const char* text : {"a@b.c", "O'Neil.x+y`@My-Host.co.UK"}) EXPECT_TRUE(Accepts(rule, text)) << text;
    // Dots may not be doubled or end a part, and hyphens may not stand at the edge of a domain
    // label. A line break at the end counts as a character, so a pattern must not stop in front of
    // it.
    for (const char* text : {"", "a.b", "a@b", "@b.c", "a..b@c.d", "a.@b.c", "a@-b.c", "a@b-.c", "a@b.c.",
                             "a@b@c.d", "a b@c.d", "a@b.c\n", "é@b.c", "a@b_c.d"})
        EXPECT_FALSE(Accepts(rule, text)) << text;
    // 1 << 20 is 1,048,576 characters, enough to exhaust the stack of a matcher that recurses per
    // character. The second address has no dot in its domain, which is certain only at its very
    // end.
    const std::string megabyte(1 << 20, 'a');
    EXPECT_TRUE(Accepts(rule, megabyte + "@b.c"));
    EXPECT_FALSE(Accepts(rule, "a@" + megabyte));
}

TEST_F(FormsTest, AFormattedFieldStoresNumbersAndNothingElse) {
    Show(R"({ "name": "Field", "template": "ui/formatted_field", "components": [
        { "type": "FormattedInputField", "Format": "{0:0.00}", "RemoveTrailingZeros": true } ] })");
    const auto field = Get<FormattedInputField>("Field");
    // The rows share one field, and the last needs the 7 of the row before it: a lone minus is no
    // number, so the field keeps what it had. Leading zeros are dropped from the value, as in
    // ".50", but a text of nothing but zeros stays whole.
    const char* cases[][3] = {
        {"000", "000", "0,00"}, {"0.50", ".50", "0,50"}, {"007", "7", "7,00"}, {"-", "7", "7,00"}};
    for (const auto& [typed, value, shown] : cases) {
        Enter("Field", typed);
        EXPECT_EQ(field->Value, value);
        EXPECT_EQ(field->Text(), shown);
    }
    Play("tap Field");
    EXPECT_EQ(field->Text(), "7");

    // The tap above left the field in editing, so Return has to end that first. The second tap
    // then clears the field, and leaving it empty is accepted, unlike a lone minus.
    field->ClearOnClick = true;
    Play("key Return\ntap Field\nkey Return");
    EXPECT_EQ(field->Value, "");
    EXPECT_EQ(field->Text(), "0,00");
}

TEST_F(FormsTest, ACircleOfFormulasIsReportedOnceAndAMissingVariableByItsPlace) {
    // A lists B although its formula does not use it: the lists of variables alone close the
    // circle. The values still settle, since A copies X and B adds 1 to that.
    Show(R"({ "name": "X", "template": "ui/formatted_field", "position": [0, 300, 0] },
        { "name": "A", "template": "ui/formula_field", "components": [{ "type": "Formula", "m_Variables": ["#X", "#B"], "m_Formula": "{0}" }] },
        { "name": "B", "template": "ui/formula_field", "components": [{ "type": "Formula", "m_Variables": ["#X", "#A"], "m_Formula": "{1}+1" }] },
        { "name": "C", "template": "ui/formula_field", "components": [{ "type": "Formula", "m_Variables": [null] }] })");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Variable #0 on formula input field /Canvas/C is null")));
    Enter("X", "1");
    Enter("X", "5");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("circle")));
    EXPECT_EQ(Entry("B"), "6");
}

TEST_F(FormsTest, AResultThatIsNoNumberIsReportedAndTheLastNumberStandsEverywhere) {
    Show(R"({ "name": "Summary", "template": "ui/label", "components": [
            { "type": "Label", "text": "{f0}" }, { "type": "VariabledText", "m_Formulas": ["#Ratio"] } ] },
        { "name": "X", "template": "ui/formatted_field", "position": [0, 300, 0] },
        { "name": "Y", "template": "ui/formatted_field", "position": [0, 150, 0] },
        { "name": "Ratio", "template": "ui/formula_field",
          "components": [{ "type": "Formula", "m_Variables": ["#X", "#Y"], "m_Formula": "{0}/{1}" }] },
        { "name": "Twice", "template": "ui/formula_field", "position": [0, -150, 0],
          "components": [{ "type": "Formula", "m_Variables": ["#Ratio"], "m_Formula": "{0}*2" }] })");
    std::vector<std::string> passedOn;
    Get<FormulaInputField>("Ratio")->onEndEdit.Add(
        &owner, [&](const std::string& value) { passedOn.push_back(value); });
    Enter("X", "6");
    Enter("Y", "2");
    // X was entered before Y had a number, so whatever the setting up reported or passed on is
    // dropped. The cases start from 6 / 2 = 3.
    TakeWarnings();
    passedOn.clear();

    // The rows build on each other. 6 / 0 is infinite, so the last number, 3, stays; 0 / 0 is
    // still no number and brings no second warning; 0 / 4 = 0 is one again and re-arms the
    // warning; the last 0 / 0 then warns with 0 standing in.
    const struct {
        const char *field, *text, *warning;
    } cases[] = {{"Y", "0", "{0}/{1} on /Canvas/Ratio gives Infinity; 3 stands in"},
                 {"X", "0", ""},  // still no number, and already reported
                 {"Y", "4", ""},
                 {"Y", "0", "{0}/{1} on /Canvas/Ratio gives NaN; 0 stands in"}};
    for (const auto& [field, text, warning] : cases) {
        Enter(field, text);
        const std::string ratio = Get<FormattedInputField>("Ratio")->Value;
        EXPECT_THAT(passedOn, ElementsAre(ratio)) << field << " " << text;
        EXPECT_EQ(TextOf("Summary"), ratio);
        EXPECT_EQ(Entry("Twice"), ToText(2 * ParseFloat(ratio)));
        if (*warning) {
            EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(warning))) << field << " " << text;
        } else {
            EXPECT_THAT(TakeWarnings(), testing::IsEmpty()) << field << " " << text;
        }
        passedOn.clear();
    }
}

TEST_F(FormsTest, AFieldGivenNoNumberKeepsItsOwnReportsItAndPassesItOn) {
    Show(R"({ "name": "X", "template": "ui/formatted_field", "components": [
            { "type": "FormattedInputField", "Value": "4", "Format": "{0} m" } ] },
        { "name": "Half", "template": "ui/formula_field", "position": [0, -150, 0],
          "components": [{ "type": "Formula", "m_Variables": ["#X"], "m_Formula": "{0}/2" }] })");
    const auto field = Get<FormattedInputField>("X");
    std::vector<std::string> passedOn;
    field->onEndEdit.Add(&owner, [&](const std::string& value) { passedOn.push_back(value); });
    // The field drops the text but still goes through passing its value on, so the listener hears
    // "4" and not "four".
    field->UpdateValue("four", true);
    EXPECT_EQ(field->Value, "4");
    EXPECT_EQ(field->Text(), "4 m");
    EXPECT_THAT(passedOn, ElementsAre("4"));
    EXPECT_EQ(Entry("Half"), "2");
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("\"four\" is no number; /Canvas/X keeps 4")));
}

TEST_F(FormsTest, PlaceholdersThatNameNothingStay) {
    Show(
        R"({ "name": "Name", "template": "ui/input_field", "components": [{ "type": "InputField", "text": "{0}" },
            { "type": "Formula", "m_Formula": "2469/2" }] },
        { "name": "Note", "components": [{ "type": "Label" }, { "type": "VariabledText", "m_Variables": ["#Name"], "m_Formulas": ["#Name"] }] })");
    // As a variable the field gives its text "{0}", as a formula 2469 / 2 = 1234.5. Inserted text
    // is not searched again, or this "{0}" would be replaced by itself over and over.
    Get<VariabledText>("Note")->UpdateOriginalText("} {0:x}{0} {f0} {f0:} {1} {f1} {-1} {name} {");
    EXPECT_EQ(TextOf("Note"), "} {0}{0} 1234.5 1234.5 {1} {f1} {-1} {name} {");
    // {f1} is reported before {1}, although it stands behind it in the text: the formulas are
    // filled in ahead of the variables.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("{f1}"), HasSubstr("{1}"), HasSubstr("{-1}"), HasSubstr("{name}")));

    Spawn(
        R"({ "components": [{ "type": "Label" }, { "type": "Toggle" }, { "type": "VariabledText", "m_Variables": ["#"] }] })");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unsupported type")));
}

}  // namespace
}  // namespace Orvane::UI::Widgets
