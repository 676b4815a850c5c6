/*
 * Turns a reported moment into a picture with a list of nodes. OnMoment only stores the moment,
 * which makes DrawWanted true; once the loop has drawn that frame, AfterDraw clears it, marks it
 * as written and saves both files. AfterDraw must follow the drawing, as it reads the window back.
 */
#include "app/autoplay/WindowCapture.h"

#include <system_error>
#include <utility>

#include "app/autoplay/ShownNodes.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Log.h"
#include "platform/scene/FrameDriver.h"
#include "platform/sdl/GameWindow.h"

namespace {

// One bit per moment, by enumerator value: value 2 gives 4.
unsigned Bit(AutoplayDriver::Moment moment) {
    return 1u << static_cast<unsigned>(moment);
}

}  // namespace

WindowCapture::WindowCapture(std::filesystem::path dir, std::optional<std::string> until)
    : _dir(std::move(dir)), _until(std::move(until)) {}

const char* WindowCapture::FileName(AutoplayDriver::Moment moment) {
    switch (moment) {
        case AutoplayDriver::Moment::Title:
            return "title";
        case AutoplayDriver::Moment::FirstFightFive:
            return "fight";
        case AutoplayDriver::Moment::FirstSettlement:
            return "death";
        case AutoplayDriver::Moment::MenuAfterSettlement:
            return "menu";
    }
    return "capture";
}

bool WindowCapture::OnMoment(AutoplayDriver::Moment moment) {
    // There is one slot: a second moment before the next draw replaces the first.
    if (!Written(moment))
        _pending = moment;
    return true;
}

bool WindowCapture::Written(AutoplayDriver::Moment moment) const {
    return (_written & Bit(moment)) != 0;
}

void WindowCapture::AfterDraw() {
    if (!_pending)
        return;
    const AutoplayDriver::Moment moment = *_pending;
    _pending.reset();
    // Tried once, written or not: a failing disk must not redo the read-back every frame.
    _written |= Bit(moment);
    platform::sdl::GameWindow* window = platform::sdl::GameWindow::Current();
    if (window == nullptr)
        return;
    const std::string name = FileName(moment);
    std::error_code ec;
    std::filesystem::create_directories(_dir, ec);
    const std::filesystem::path png = _dir / (name + ".png");
    const std::filesystem::path json = _dir / (name + ".json");
    // Without the picture the node list is not written either, and no quit is asked for.
    if (!window->ReadScreen().SavePng(png))
        return;
    if (!platform::FileSystem::WriteFileAtomic(json, ShownNodes::ToJson(ShownNodes::List()))) {
        platform::Log::Error("capture: cannot write " + json.string());
        return;
    }
    platform::Log::Info("capture: " + png.string());
    // Compared without the extension, and reached only when both files were saved.
    if (_until && *_until == name)
        platform::FrameDriver::RequestQuit();
}
