/*
 * Routes SDL events into two sinks: Input, which records the raw mouse and key state, and
 * EventSystem, which gets pointer, key and text events. Positions pass through the window's
 * letterbox to become screen coordinates, and mouse and touch share the same move and button
 * helpers. The translator remembers which finger drives the pointer and whether text input is on.
 * Events are handled as they come, while the text input state is brought up to date by a separate
 * call.
 */
#include "platform/sdl/EventTranslator.h"

#include <SDL.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/Input.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/RectTransformUtility.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/KeyMap.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"

namespace platform::sdl {
namespace {

// Right is 1 and middle is 2 here, whereas SDL numbers the middle button before the right. Unknown
// buttons give -1, which Handle drops.
int ButtonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_X1:
            return 3;
        case SDL_BUTTON_X2:
            return 4;
        default:
            return -1;
    }
}

// Being selected is not enough: the node must carry an input field that also reports focus.
// Otherwise the result is null.
InputField* FocusedField() {
    GameObject* selected = EventSystem::CurrentSelected();
    if (selected == nullptr)
        return nullptr;
    InputField* field = selected->GetComponent<InputField>();
    return field != nullptr && field->IsFocused() ? field : nullptr;
}

}  // namespace

EventTranslator::EventTranslator(const GameWindow& window) : _window(window) {}

bool EventTranslator::Handle(const SDL_Event& e) {
    const Letterbox& box = _window.Box();
    // While the pointer is pressed, moves are passed on even outside the viewport, so a drag that
    // leaves it continues. Without a press, the same move ends the hover.
    auto pointerMove = [&](Vector2 screen) {
        Input::ReportMousePosition(screen);
        if (EventSystem::IsPointerPressed() || box.ContainsScreenPoint(screen)) {
            EventSystem::InjectMove(screen);
        } else {
            EventSystem::InjectLeave();
        }
    };
    // A press in the bars around the viewport reaches Input but not the EventSystem. A release is
    // passed on wherever it happens, provided a press is in progress, so a drag cannot stay stuck
    // when it ends outside.
    auto pointerButton = [&](Vector2 screen, bool pressed) {
        Input::ReportMousePosition(screen);
        Input::ReportMouseButton(0, pressed);
        if (pressed && box.ContainsScreenPoint(screen)) {
            EventSystem::InjectPress(screen);
        } else if (!pressed && EventSystem::IsPointerPressed()) {
            EventSystem::InjectRelease(screen);
        }
    };
    // SDL gives finger positions as fractions of the window: x 0.5 in a window 1280 wide becomes
    // 640, which the letterbox then converts.
    auto fingerPoint = [&](const SDL_TouchFingerEvent& f) {
        int w = 0, h = 0;
        SDL_GetWindowSize(_window.Window(), &w, &h);
        return box.WindowToScreen({f.x * static_cast<float>(w), f.y * static_cast<float>(h)});
    };

    switch (e.type) {
        case SDL_MOUSEMOTION:
            // Events that are dropped on purpose still return true, so the caller sees them as
            // handled input.
            if (e.motion.which == SDL_TOUCH_MOUSEID)
                return true;
            pointerMove(box.WindowToScreen(
                {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID)
                return true;
            const bool pressed = e.type == SDL_MOUSEBUTTONDOWN;
            Vector2 screen = box.WindowToScreen(
                {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            int index = ButtonIndex(e.button.button);
            if (index == 0) {
                pointerButton(screen, pressed);
            } else if (index > 0) {
                Input::ReportMousePosition(screen);
                Input::ReportMouseButton(index, pressed);
            }
            return true;
        }
        case SDL_FINGERDOWN:
            // A second finger must not replace the stored id, or lifting the first would no longer
            // release the pointer.
            if (_fingerDown)
                return true;
            _fingerDown = true;
            _finger = e.tfinger.fingerId;
            pointerButton(fingerPoint(e.tfinger), true);
            return true;
        case SDL_FINGERMOTION:
            if (_fingerDown && e.tfinger.fingerId == _finger)
                pointerMove(fingerPoint(e.tfinger));
            return true;
        case SDL_FINGERUP:
            if (!_fingerDown || e.tfinger.fingerId != _finger)
                return true;
            _fingerDown = false;
            // The release comes before the leave and uses the lift position, so the press ends
            // where the finger was.
            pointerButton(fingerPoint(e.tfinger), false);
            // A lifted finger leaves nothing hovered.
            EventSystem::InjectLeave();
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            KeyCode key = KeyMap::FromSdl(e.key.keysym.sym);
            if (key == KeyCode::None)
                return true;
            // A held key is reported to Input once, with repeat 0; its repeats reach only
            // InjectKey below, so holding backspace can go on deleting.
            if (e.key.repeat == 0)
                Input::ReportKey(key, e.type == SDL_KEYDOWN);
            if (e.type == SDL_KEYDOWN)
                EventSystem::InjectKey(key);
            return true;
        }
        case SDL_TEXTINPUT:
            EventSystem::InjectText(e.text.text);
            return true;
        case SDL_TEXTEDITING:
            // The input method shows its own composition; only committed text is typed.
            return true;
        default:
            return false;
    }
}

// Starts or stops SDL's text input only when the focus changes, but moves the candidate rectangle
// on each call, since the field may move while focused.
void EventTranslator::UpdateTextInput() {
    InputField* field = FocusedField();
    if (field == nullptr) {
        if (_textInput)
            SDL_StopTextInput();
        _textInput = false;
        return;
    }
    if (!_textInput) {
        SDL_StartTextInput();
        _textInput = true;
    }
    const RectTransform* rect = field->GetGameObject().GetRectTransform();
    Canvas* canvas = Canvas::Of(field->GetGameObject());
    // Without a rectangle, text input stays on and the candidate window keeps its last place.
    if (rect == nullptr)
        return;
    auto corners = rect->WorldCorners();
    const Camera* camera = canvas != nullptr ? canvas->EventCamera() : nullptr;
    // Corners 0 and 2 are opposite ones and span the field: (100, 200) and (300, 240) give a
    // rectangle at (100, 200), 200 wide and 40 high.
    Vector2 bl = RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    Vector2 tr = RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    Rect onWindow = _window.Box().ScreenRectToWindow(Rect(bl.x, bl.y, tr.x - bl.x, tr.y - bl.y));
    SDL_Rect r{static_cast<int>(onWindow.x), static_cast<int>(onWindow.y),
               static_cast<int>(onWindow.width), static_cast<int>(onWindow.height)};
    SDL_SetTextInputRect(&r);
}

}  // namespace platform::sdl
