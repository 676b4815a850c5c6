// What the message box shows: a message, a confirm button and, unless turned off, a cancel
// button, each with its own callback (either may be null). Empty button names mean "确定" and
// "取消". The title is carried and shown nowhere; the content is shown as given, so callers
// localise it themselves.
#pragma once

#include <functional>
#include <string>

struct UIMsgBoxInfo {
    std::string title;
    std::string content;
    std::function<void()> onSureCallback;
    std::function<void()> onCancelCallback;
    std::string sureBtnName;
    std::string cancelBtnName;
    bool isShowCancelButton = true;
};
