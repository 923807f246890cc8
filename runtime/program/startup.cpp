/*
 * Builds the runtime's process state, starts the program, timer and display threads, then runs the
 * window's event loop on the main thread or, headless, just sleeps. runtime_init must come before
 * start_runtime_threads: it fills the process record, emulated memory, string storage and default
 * screen that the threads use. The program thread runs the main routine and then END, which parks
 * it. The main thread never returns; the display thread ends the process.
 */
#include "runtime/program/startup.h"

#include <unistd.h>

#include <cstring>
#include <thread>

#include "runtime/console/image_table.h"
#include "runtime/console/screen_change.h"
#include "runtime/console/text_page_set.h"
#include "runtime/core/emulated_memory.h"
#include "runtime/core/errors.h"
#include "runtime/core/event_traps.h"
#include "runtime/core/lifecycle.h"
#include "runtime/core/process_environment.h"
#include "runtime/core/shared_flags.h"
#include "runtime/core/thread_wakeups.h"
#include "runtime/core/threads.h"
#include "runtime/core/time_source.h"
#include "runtime/input/lock_keys.h"
#include "runtime/program/program_end.h"
#include "runtime/strings/string_storage.h"

extern char** environ;

namespace rt {

namespace {

// Read by the program thread and set in start_runtime_threads before that thread exists. When it
// is null, the program thread goes straight to END.
MainRoutine program_main = nullptr;

void create_handle_lists() {
    process.list_32 = std::make_unique<HandleList>(32);
    process.list_16 = std::make_unique<HandleList>(16);
    process.list_40a = std::make_unique<HandleList>(40);
    process.list_40b = std::make_unique<HandleList>(40);
    process.hardware_images = std::make_unique<HandleList>(80, true);
    process.list_112 = std::make_unique<HandleList>(112);
    process.list_32_table = std::make_unique<uint8_t[]>(65'536 * 12);
    // The first handle of the 32 list holds the pointer to list_32_table, copied in as raw bytes.
    // Nothing is stored when list_add gives 0.
    if (const uint32_t first = process.list_32->list_add()) {
        uint8_t* table = process.list_32_table.get();
        std::memcpy(process.list_32->list_get(first), &table, sizeof table);
    }
}

void enter_executable_folder() {
    process.start_directory = current_directory();
    const std::string module = module_file_name();
    std::string folder = executable_folder(module);
    // An empty folder for an absolute module path means the root directory. A failed chdir raises
    // error 76.
    if (folder.empty() && !module.empty() && module[0] == '/') folder.assign(1, '/');
    if (!folder.empty() && chdir(folder.c_str()) != 0) raise_error(76);
    // Read again so that it reflects the folder now entered.
    process.current_directory = current_directory();
}

// The start instant is taken when the wall-clock second changes, so that TIMER's fraction and the
// process clock agree from the first reading.
void take_start_instant() {
    TimeSource& time = time_source();
    int64_t second = time.calendar_seconds();
    // A negative second means there is no calendar time. In that case there is no wait, and
    // start_day_ms is 0.
    if (second >= 0) {
        const int64_t first = second;
        while ((second = time.calendar_seconds()) == first) time.sleep_ms(1);
    }
    process.start_clock_ms = time.clock_ms();
    const int32_t day_second = second >= 0 ? time.local_second_of_day(second) : -1;
    // Local second 3600 gives 3,600,000 ms.
    process.start_day_ms = day_second >= 0 ? static_cast<uint32_t>(day_second) * 1000u : 0;
}

void program_thread_entry() {
    rule_out_cancellation();
    install_floating_point_handling();
    if (program_main) program_main();
    // The code after the main routine's last statement is one more END.
    program_end();
}

}  // namespace

void runtime_init(int argc, char** argv) {
    create_handle_lists();
    init_event_traps();
    process.environment_count = 0;
    // Counts the environment entries; a null environ counts 0.
    for (char** entry = environ; entry && *entry; ++entry) ++process.environment_count;
    init_image_table();
    emulated_memory.clear();
    init_string_storage();
    enter_executable_folder();
    process.command_line = join_command_line(argc, argv);
    process.argc = argc;
    process.argv = argv;
    take_start_instant();
    read_start_keyboard_state();
    // With head and tail equal, the emulated key buffer starts empty.
    emulated_memory.set_word(EmulatedMemory::key_buffer_head, 0x001E);
    emulated_memory.set_word(EmulatedMemory::key_buffer_tail, 0x001E);
    create_default_screen();
    process.devices = {
        {2, "[KEYBOARD][BUTTON]", "Keyboard", 512, 0, 0},
        {3, "[MOUSE][BUTTON][AXIS][WHEEL]", "Mouse", 3, 2, 3},
    };
}

void start_runtime_threads(MainRoutine main_routine) {
    program_main = main_routine;
    display_thread_running.store(true);
    // Detached: the process ends through exit_process, never by joining its threads.
    std::thread(program_thread_entry).detach();
    std::thread(timer_thread_entry).detach();
    std::thread(display_thread_entry).detach();
}

void runtime_main(int argc, char** argv, MainRoutine main_routine, WindowLayer* window) {
    rule_out_cancellation();
    runtime_init(argc, argv);
    start_runtime_threads(main_routine);
    if (!window) {
        // Headless, the main thread only waits; the display thread ends the process.
        for (;;) wait_real_ms(1000);
    }
    window->run(argc, argv);
    // The event loop ends only when the window is gone: that is a close, and the display thread
    // shuts the process down from here.
    flags.close_request.fetch_or(1);
    wake_display();
    for (;;) wait_real_ms(1000);
}

}  // namespace rt
