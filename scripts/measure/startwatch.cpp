// Starts a program on the current X display and reports, in milliseconds from
// its start, when its first window is mapped, when the screen first shows
// something that is not black, and when the screen first equals a picture
// saved by an earlier run (the main menu). Optionally clicks until then.
//   startwatch [--until map|picture|ref] [--ref FILE] [--save-ref FILE]
//              [--settle MS] [--click] [--timeout MS] -- program args...
//   startwatch --save-ref FILE   (saves what the screen shows now)
// Prints "pid N", then one "name ms" line per event; exits leaving the program running.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

double now() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

struct Frame {
  bool black = true;
  std::uint64_t hash = 0;
};

Frame grab(xcb_connection_t* c, xcb_window_t root, int w, int h) {
  Frame f;
  auto cookie = xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, 0, 0, w, h, ~0u);
  xcb_get_image_reply_t* r = xcb_get_image_reply(c, cookie, nullptr);
  if (!r) return f;
  const auto* p = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(r));
  const int n = xcb_get_image_data_length(r) / 4;
  std::uint64_t hash = 1469598103934665603ull;
  for (int i = 0; i < n; ++i) {
    const std::uint32_t v = p[i] & 0xFFFFFFu;
    if (v != 0) f.black = false;
    hash = (hash ^ v) * 1099511628211ull;
  }
  f.hash = hash;
  free(r);
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  std::string until = "map", refFile, saveFile;
  int settle = 0, timeout = 20000;
  bool click = false;
  int i = 1;
  for (; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--") { ++i; break; }
    if (a == "--until") until = argv[++i];
    else if (a == "--ref") refFile = argv[++i];
    else if (a == "--save-ref") saveFile = argv[++i];
    else if (a == "--settle") settle = std::atoi(argv[++i]);
    else if (a == "--timeout") timeout = std::atoi(argv[++i]);
    else if (a == "--click") click = true;
  }
  if (i >= argc && saveFile.empty()) {
    std::fprintf(stderr, "usage: startwatch [options] -- program args...\n");
    return 2;
  }
  std::uint64_t ref = 0;
  if (!refFile.empty()) {
    std::ifstream in(refFile);
    in >> ref;
  }
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) return 3;
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_window_t root = screen->root;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(c);

  if (i >= argc) {
    std::ofstream out(saveFile);
    out << grab(c, root, screen->width_in_pixels, screen->height_in_pixels).hash << "\n";
    return 0;
  }

  const double t0 = now();
  pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[i], argv + i);
    _exit(127);
  }
  std::printf("pid %d\n", pid);
  std::fflush(stdout);

  double mapped = -1, picture = -1, lastClick = -1;
  Frame last;
  while (now() - t0 < timeout) {
    while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
      if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY && mapped < 0) {
        mapped = now() - t0;
        std::printf("map %.0f\n", mapped);
        std::fflush(stdout);
      }
      free(e);
    }
    if (mapped >= 0 && until == "map") return 0;
    if (mapped >= 0) {
      last = grab(c, root, screen->width_in_pixels, screen->height_in_pixels);
      const double t = now() - t0;
      if (!last.black && picture < 0) {
        picture = t;
        std::printf("picture %.0f\n", picture);
        std::fflush(stdout);
        if (until == "picture") return 0;
      }
      if (ref != 0 && last.hash == ref) {
        std::printf("ref %.0f\n", t);
        return 0;
      }
      if (click && t - lastClick >= 100) {
        lastClick = t;
        if (std::system("xdotool click 1") != 0) std::fprintf(stderr, "startwatch: xdotool failed\n");
      }
      if (settle > 0 && t >= settle) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(mapped >= 0 ? 10 : 1));
  }
  if (!saveFile.empty()) {
    std::ofstream out(saveFile);
    out << last.hash << "\n";
    return 0;
  }
  std::printf("timeout %d\n", timeout);
  return 1;
}
