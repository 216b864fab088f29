#include "mission/runner.h"

#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#include <cstdint>
#include <new>
#include <utility>

#include "mission/mission.h"

#if defined(__SANITIZE_ADDRESS__)
#define KEELHAVEN_ASAN_FIBERS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KEELHAVEN_ASAN_FIBERS 1
#endif
#endif

#ifdef KEELHAVEN_ASAN_FIBERS
extern "C" {
void __sanitizer_start_switch_fiber(void** fake_stack_save, const void* bottom, std::size_t size);
void __sanitizer_finish_switch_fiber(void* fake_stack_save, const void** bottom_old, std::size_t* size_old);
}
#endif

namespace mission {
namespace {

thread_local Runner* tCurrent = nullptr;

// Thrown at the stop of an abandoned run; nothing but the run's entry catches it.
struct Abandoned {};

// Room for the rules and for whatever the window paints from inside them;
// the pages are only taken when touched.
constexpr std::size_t kStackBytes = std::size_t{8} << 20;

}  // namespace

struct Runner::Fiber {
  ucontext_t self{};
  ucontext_t caller{};
  void* stack = nullptr;
  std::size_t size = 0;
  bool done = false;
#ifdef KEELHAVEN_ASAN_FIBERS
  void* fakeStack = nullptr;
  const void* callerBottom = nullptr;
  std::size_t callerSize = 0;
#endif

  Fiber() {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    size = kStackBytes + page;
    stack = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
    if (stack == MAP_FAILED) throw std::bad_alloc();
    // A guard page under the stack: an overflow faults instead of writing over memory.
    mprotect(stack, page, PROT_NONE);
  }
  ~Fiber() { munmap(stack, size); }
  Fiber(const Fiber&) = delete;
  Fiber& operator=(const Fiber&) = delete;

  // From the caller into the fiber, back when it stops or ends.
  void switchIn() {
#ifdef KEELHAVEN_ASAN_FIBERS
    void* callerFake = nullptr;
    __sanitizer_start_switch_fiber(&callerFake, stack, size);
    swapcontext(&caller, &self);
    __sanitizer_finish_switch_fiber(callerFake, nullptr, nullptr);
#else
    swapcontext(&caller, &self);
#endif
  }
  // From inside the fiber back to whoever switched in last.
  void switchOut(bool forGood) {
#ifdef KEELHAVEN_ASAN_FIBERS
    __sanitizer_start_switch_fiber(forGood ? nullptr : &fakeStack, callerBottom, callerSize);
    swapcontext(&self, &caller);
    __sanitizer_finish_switch_fiber(fakeStack, &callerBottom, &callerSize);
#else
    (void)forGood;
    swapcontext(&self, &caller);
#endif
  }
  void entered() {
#ifdef KEELHAVEN_ASAN_FIBERS
    __sanitizer_finish_switch_fiber(nullptr, &callerBottom, &callerSize);
#endif
  }
};

// makecontext passes ints only: the runner's address in two halves.
void Runner::entry(unsigned hi, unsigned lo) {
  const std::uintptr_t p = (static_cast<std::uintptr_t>(hi) << 32) | static_cast<std::uintptr_t>(lo);
  reinterpret_cast<Runner*>(p)->enterFromEntry();
}

Runner::Runner() = default;

Runner::~Runner() {
  abandon();
}

Runner* Runner::current() { return tCurrent; }

bool Runner::start(std::function<void()> work) {
  if (busy()) return false;
  work_ = std::move(work);
  failure_ = nullptr;
  fiber_ = std::make_unique<Fiber>();
  getcontext(&fiber_->self);
  fiber_->self.uc_stack.ss_sp = fiber_->stack;
  fiber_->self.uc_stack.ss_size = fiber_->size;
  fiber_->self.uc_link = nullptr;
  const auto p = reinterpret_cast<std::uintptr_t>(this);
  makecontext(&fiber_->self, reinterpret_cast<void (*)()>(&Runner::entry), 2, static_cast<unsigned>(p >> 32),
              static_cast<unsigned>(p & 0xffffffffU));
  stop_ = Stop::Finished;
  enter();
  return true;
}

void Runner::resume() {
  if (!busy() || stop_ == Stop::Finished) return;
  stop_ = Stop::Finished;
  enter();
}

void Runner::enter() {
  Runner* outer = tCurrent;
  tCurrent = this;
  fiber_->switchIn();
  tCurrent = outer;
  if (fiber_->done) finish();
}

void Runner::enterFromEntry() {
  fiber_->entered();
  try {
    work_();
  } catch (const Abandoned&) {
  } catch (...) {
    failure_ = std::current_exception();
  }
  fiber_->done = true;
  fiber_->switchOut(true);
}

void Runner::finish() {
  // Back on the caller's stack: the fiber's own can go.
  fiber_.reset();
  work_ = nullptr;
  stop_ = Stop::Finished;
  const bool abandoned = abandoning_;
  abandoning_ = false;
  std::function<void(engine::OrderResult)> done = std::move(done_);
  done_ = nullptr;
  if (failure_) {
    std::exception_ptr e = std::exchange(failure_, nullptr);
    std::rethrow_exception(e);
  }
  if (abandoned) return;
  if (done) done(result_);
  if (onFinished) onFinished();
}

void Runner::abandon() {
  if (!busy()) return;
  abandoning_ = true;
  // From inside its own run: the run's next stop unwinds it.
  if (tCurrent == this) return;
  stop_ = Stop::Finished;
  enter();
}

bool Runner::stopHere(Stop why, int pauseMs) {
  Runner* r = tCurrent;
  if (r == nullptr || !r->fiber_ || why == Stop::Finished) return false;
  if (r->abandoning_) throw Abandoned{};
  r->stop_ = why;
  r->pauseMs_ = pauseMs;
  r->fiber_->switchOut(false);
  if (r->abandoning_) throw Abandoned{};
  return true;
}

void Runner::give(game::GameState& gs, const game::Order& order, std::function<void(engine::OrderResult)> done) {
  if (order.kind == game::OrderKind::Acknowledge) {
    if (stopped() != Stop::Acknowledge) {
      if (done) done({game::Refusal::WrongMode});
      return;
    }
    resume();
    if (done) done({});
    return;
  }
  if (busy()) {
    if (done) done({game::Refusal::WrongMode});
    return;
  }
  done_ = std::move(done);
  result_ = {};
  start([this, &gs, order] { result_ = mission::give(gs, order); });
}

}  // namespace mission
