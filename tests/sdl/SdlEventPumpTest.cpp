// SDL's events become the engine's: one pointer in drawable pixels, from the mouse or from the
// first finger only, plus the back key, the play keys of the keyboard and of game controllers,
// resizes and quit.
#include "platform/sdl/SdlEventPump.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

namespace quadrille {

// For readable failures.
void PrintTo(const PlatformEvent& event, std::ostream* out) {
  *out << "{type " << static_cast<int>(event.type) << " at " << event.x << ", " << event.y
       << " key " << static_cast<int>(event.key) << (event.fromController ? " pad" : "") << "}";
}

namespace {

using Type = PlatformEvent::Type;
using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P3(Event, type, x, y, "") {
  return arg.type == type && std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f;
}

MATCHER_P2(KeyEvent, key, fromController, "") {
  return arg.type == Type::KeyDown && arg.key == key && arg.fromController == fromController;
}

// A high-DPI window: 270 x 480 window units over 540 x 960 pixels.
class SdlEventPumpTest : public ::testing::Test {
 protected:
  SdlEventPumpTest() : pump_([] { return SdlEventPump::Metrics{270, 480, 540, 960}; }) {}

  void SetUp() override { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

  static void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      event.motion.which = which;
      event.motion.x = x;
      event.motion.y = y;
    } else {
      event.button.which = which;
      event.button.button = button;
      event.button.x = x;
      event.button.y = y;
    }
    Push(event);
  }

  static void Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = touch;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    Push(event);
  }

  static void Key(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = mod;
    event.key.repeat = repeat;
    Push(event);
  }

  static void PadButton(Uint8 button, SDL_JoystickID which = 3) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERBUTTONDOWN;
    event.cbutton.which = which;
    event.cbutton.button = button;
    Push(event);
  }

  static void Stick(Uint8 axis, Sint16 value, SDL_JoystickID which = 3) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.which = which;
    event.caxis.axis = axis;
    event.caxis.value = value;
    Push(event);
  }

  SdlEventPump pump_;
};

TEST_F(SdlEventPumpTest, MouseIsScaledToPixelsAndOnlyTheLeftButtonCounts) {
  Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
  Mouse(SDL_MOUSEMOTION, 15, 25);
  Mouse(SDL_MOUSEBUTTONDOWN, 15, 25, SDL_BUTTON_RIGHT);
  Mouse(SDL_MOUSEBUTTONUP, 15, 25, SDL_BUTTON_RIGHT);
  Mouse(SDL_MOUSEMOTION, -5, 500);  // dragged out of the window: still reported
  Mouse(SDL_MOUSEBUTTONUP, -5, 500);
  EXPECT_THAT(pump_.Poll(),
              ElementsAre(Event(Type::PointerDown, 20, 40), Event(Type::PointerMove, 30, 50),
                          Event(Type::PointerMove, -10, 1000), Event(Type::PointerUp, -10, 1000)));
  EXPECT_THAT(pump_.Poll(), IsEmpty());
}

TEST_F(SdlEventPumpTest, OnlyTheFirstFingerIsThePointer) {
  Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
  Mouse(SDL_MOUSEBUTTONDOWN, 135, 120, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);  // SDL's echo of it
  Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);
  Finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f);
  Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
  Finger(SDL_FINGERUP, 8, 0.8f, 0.8f);
  Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f, /*touch=*/2);  // same finger id, other device
  Finger(SDL_FINGERUP, 7, 0.25f, 0.5f);
  Mouse(SDL_MOUSEBUTTONUP, 67, 240, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  // Once the first finger has lifted, the next one to touch leads.
  Finger(SDL_FINGERDOWN, 8, 1.0f, 1.0f);
  // Touches SDL makes up from the mouse would double the mouse's own events.
  Finger(SDL_FINGERDOWN, 9, 0.1f, 0.1f, SDL_MOUSE_TOUCHID);
  EXPECT_THAT(pump_.Poll(),
              ElementsAre(Event(Type::PointerDown, 270, 240), Event(Type::PointerMove, 270, 480),
                          Event(Type::PointerUp, 135, 480), Event(Type::PointerDown, 540, 960)));
}

TEST_F(SdlEventPumpTest, BackResizeAndQuit) {
  Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
  Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, /*repeat=*/1);  // held down: one Back, not many
  Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE);
  Key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK);
  Key(SDL_KEYDOWN, SDL_SCANCODE_F1);  // a key the game does not use
  SDL_Event resize{};
  resize.type = SDL_WINDOWEVENT;
  resize.window.event = SDL_WINDOWEVENT_RESIZED;  // comes with SIZE_CHANGED: counted once
  resize.window.data1 = 300;
  resize.window.data2 = 400;
  Push(resize);
  resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  Push(resize);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  EXPECT_THAT(pump_.Poll(), ElementsAre(Event(Type::Back, 0, 0), Event(Type::Back, 0, 0),
                                        Event(Type::Resized, 600, 800), Event(Type::Quit, 0, 0)));
}

// Arrows and WASD by their place, Enter and Space, R, Tab with and without Shift; a held arrow
// repeats, a held Enter does not.
TEST_F(SdlEventPumpTest, TheKeyboardsPlayKeys) {
  struct Case {
    SDL_Scancode scancode;
    Uint16 mod;
    PlayKey key;
  };
  const Case cases[] = {
      {SDL_SCANCODE_LEFT, KMOD_NONE, PlayKey::Left},
      {SDL_SCANCODE_A, KMOD_NONE, PlayKey::Left},
      {SDL_SCANCODE_RIGHT, KMOD_NONE, PlayKey::Right},
      {SDL_SCANCODE_D, KMOD_NONE, PlayKey::Right},
      {SDL_SCANCODE_UP, KMOD_NONE, PlayKey::Up},
      {SDL_SCANCODE_W, KMOD_NONE, PlayKey::Up},
      {SDL_SCANCODE_DOWN, KMOD_NONE, PlayKey::Down},
      {SDL_SCANCODE_S, KMOD_NONE, PlayKey::Down},
      {SDL_SCANCODE_RETURN, KMOD_NONE, PlayKey::Confirm},
      {SDL_SCANCODE_KP_ENTER, KMOD_NONE, PlayKey::Confirm},
      {SDL_SCANCODE_SPACE, KMOD_NONE, PlayKey::Confirm},
      {SDL_SCANCODE_R, KMOD_NONE, PlayKey::Rotate},
      {SDL_SCANCODE_TAB, KMOD_NONE, PlayKey::Next},
      {SDL_SCANCODE_TAB, KMOD_LSHIFT, PlayKey::Previous},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GetScancodeName(c.scancode));
    Key(SDL_KEYDOWN, c.scancode, 0, c.mod);
    EXPECT_THAT(pump_.Poll(), ElementsAre(KeyEvent(c.key, false)));
  }
  Key(SDL_KEYDOWN, SDL_SCANCODE_DOWN, /*repeat=*/1);
  Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, /*repeat=*/1);
  Key(SDL_KEYDOWN, SDL_SCANCODE_TAB, /*repeat=*/1);
  EXPECT_THAT(pump_.Poll(), ElementsAre(KeyEvent(PlayKey::Down, false)));
}

// The d-pad, A, Y and the shoulders are play keys, B is the back key; the stick counts once
// per push, and an unplugged controller is reported.
TEST_F(SdlEventPumpTest, AGameControllersButtonsStickAndUnplugging) {
  PadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  PadButton(SDL_CONTROLLER_BUTTON_A);
  PadButton(SDL_CONTROLLER_BUTTON_B);
  PadButton(SDL_CONTROLLER_BUTTON_Y);
  PadButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  PadButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  PadButton(SDL_CONTROLLER_BUTTON_START);  // not used
  EXPECT_THAT(pump_.Poll(),
              ElementsAre(KeyEvent(PlayKey::Left, true), KeyEvent(PlayKey::Confirm, true),
                          Event(Type::Back, 0, 0), KeyEvent(PlayKey::Rotate, true),
                          KeyEvent(PlayKey::Previous, true), KeyEvent(PlayKey::Next, true)));

  Stick(SDL_CONTROLLER_AXIS_LEFTX, 30000);   // pushed right: one press
  Stick(SDL_CONTROLLER_AXIS_LEFTX, 32000);   // held there
  Stick(SDL_CONTROLLER_AXIS_LEFTX, 15000);   // eased, but not back
  Stick(SDL_CONTROLLER_AXIS_LEFTX, 25000);   // so no new press
  Stick(SDL_CONTROLLER_AXIS_LEFTX, 0);       // back
  Stick(SDL_CONTROLLER_AXIS_LEFTY, -30000);  // pushed away from the player: up
  Stick(SDL_CONTROLLER_AXIS_LEFTX, 30000);   // right again
  Stick(SDL_CONTROLLER_AXIS_RIGHTX, 30000);  // the other stick is not used
  EXPECT_THAT(pump_.Poll(), ElementsAre(KeyEvent(PlayKey::Right, true), KeyEvent(PlayKey::Up, true),
                                        KeyEvent(PlayKey::Right, true)));

  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  removed.cdevice.which = 3;
  Push(removed);
  EXPECT_THAT(pump_.Poll(), ElementsAre(Event(Type::ControllerRemoved, 0, 0)));
}

TEST_F(SdlEventPumpTest, TheWheelTurnsInNotchesOfTheHandAndTouchWheelsAreLeftOut) {
  auto wheel = [](float x, float y, Uint32 direction, Uint32 which) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.which = which;
    event.wheel.direction = direction;
    event.wheel.preciseX = x;
    event.wheel.preciseY = y;
    Push(event);
  };
  wheel(0, -1, SDL_MOUSEWHEEL_NORMAL, 0);
  wheel(0.5f, 2, SDL_MOUSEWHEEL_FLIPPED, 0);  // a "natural" wheel: turned back
  wheel(0, 1, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID);
  EXPECT_THAT(pump_.Poll(), ElementsAre(Event(Type::Wheel, 0, -1), Event(Type::Wheel, -0.5f, -2)));
}

}  // namespace
}  // namespace quadrille
