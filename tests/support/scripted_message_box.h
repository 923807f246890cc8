/*
 * Construction installs the object as the runtime's message box backend and destruction sets that
 * backend to null, so its lifetime bounds the boxes it sees; each show copies the request's text
 * and title into shown before taking an answer.
 */
#pragma once
// A message box backend for tests: records every box and answers from a script.
#include <deque>
#include <string>
#include <vector>

#include "runtime/core/message_box.h"

namespace test_support {

struct ShownBox {
    std::string text;
    std::string title;
    rt::MessageBoxButtons buttons;
    bool system_modal;
};

class ScriptedMessageBox final : public rt::MessageBoxBackend {
public:
    ScriptedMessageBox() { rt::set_message_box_backend(this); }
    ~ScriptedMessageBox() override { rt::set_message_box_backend(nullptr); }

    rt::MessageBoxAnswer show(const rt::MessageBoxRequest& request) override {
        shown.push_back({std::string(request.text), std::string(request.title), request.buttons, request.system_modal});
        if (answers.empty()) return rt::MessageBoxAnswer::ok;
        const rt::MessageBoxAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    // Used front first, one per box; once empty, every further box is answered ok.
    std::deque<rt::MessageBoxAnswer> answers;
    std::vector<ShownBox> shown;
};

}  // namespace test_support
