// Fills the menu screen: the title with its bee, the big play button that names the next level,
// and the round buttons of the challenge, the calendar, the level list and the ranking.
#pragma once

#include "engine/Color.h"
#include "localization/LanguageType.h"

namespace quadrille {

class Button;
class MenuScreen;
class Transform;

class MenuBuilder {
 public:
  // Builds the menu's parts under its object and links them to it.
  static void Fill(MenuScreen& menu);
  // A round coloured button with a white symbol and its label beneath, the word of the key in
  // the current language (also the settings').
  static Button& MakeRoundButton(const char* name, Transform& parent, const char* background,
                                 const char* icon, LanguageType label, float x, float y,
                                 float anchorY, float size, Color labelColour = Color::White());
};

}  // namespace quadrille
