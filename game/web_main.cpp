// The game in a browser: started in a worker (the page's own thread only draws and takes keys),
// so that start-up's wait for the next whole second never freezes the page.
#include "game/marrowgate.h"
#include "runtime/program/startup.h"
#include "web/web_front_end.h"

int main(int argc, char** argv) {
    static web::WebFrontEnd front_end;
    rt::runtime_main(argc, argv, game::marrowgate_main, &front_end);
}
