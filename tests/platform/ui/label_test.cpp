/*
 * Checks how a label counts its characters, with and without markup, and that it lets presses pass
 * until told to take them. Both tests read a label at the canvas centre, built anew for each test.
 */
#include "platform/ui/label.h"

#include <gtest/gtest.h>

#include "ui_test_scene.h"

namespace platform::ui {
namespace {

using testing::UiTest;

class LabelTest : public UiTest {
 protected:
  Label* label = Element("Caption", nullptr, {0, 0}, {600, 100})->Owner()->AddComponent<Label>();
};

TEST_F(LabelTest, VisibleCountCountsCharactersWithoutTags) {
  struct Case {
    const char* text;
    bool rich;
    int maxVisible;
    int characters, visible;
  };
  // A limit of -1 shows the whole text, and 25 is cut to the 10 characters there are. With rich
  // text off the tags count too, 3 + 3 + 4 = 10, and a line break counts as one character.
  const Case cases[] = {
      {"Loading...", true, -1, 10, 10},
      {"Loading...", true, 7, 10, 7},
      {"Loading...", true, 25, 10, 10},
      {"Loading...", true, 0, 10, 0},
      {"<color=#ffcc00>Yum</color> <b>tea</b>", true, 5, 7, 5},
      {"<b>tea</b>", false, -1, 10, 10},
      {"two\nlines", true, -1, 9, 9},
      {"", true, 3, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    label->RichText(c.rich);
    label->Text(c.text);
    label->MaxVisibleCharacters(c.maxVisible);
    EXPECT_EQ(label->CharacterCount(), c.characters);
    EXPECT_EQ(label->VisibleCharacterCount(), c.visible);
  }
}

TEST_F(LabelTest, IsNotARaycastTargetUnlessAsked) {
  EXPECT_EQ(ui.HitTest(Screen({0, 0})), nullptr);
  label->RaycastTarget(true);
  EXPECT_EQ(ui.HitTest(Screen({0, 0})), label->Owner());
}

}  // namespace
}  // namespace platform::ui
