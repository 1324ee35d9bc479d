// Outside each monitored call the signal actions the module had before the
// run are in force, whatever the body did to them, and inside it the
// monitor's: an observer looks at them around every test case and at the
// run's end, a body looks at them inside its own call and after a nested one.
#include <ravix/test/unit_test.hpp>

#include <csignal>
#include <iostream>
#include <stdexcept>
#include <string>

#include <signal.h>
#include <unistd.h>

using namespace ravix::unit_test;

namespace {

int const watched[] = {SIGFPE, SIGILL, SIGTRAP, SIGSEGV, SIGBUS, SIGABRT, SIGALRM};

void marker_handler(int) {}
void body_handler(int) {}

// Distinct from anything the library installs: a function with flags and a
// mask of its own.
void install_markers() {
    struct sigaction marker = {};
    marker.sa_handler = &marker_handler;
    marker.sa_flags = SA_RESTART;
    sigemptyset(&marker.sa_mask);
    sigaddset(&marker.sa_mask, SIGUSR1);
    for (int sig : watched)
        sigaction(sig, &marker, nullptr);
}

// "markers", or the signals whose action is another one and what it is.
std::string actions() {
    std::string text;
    for (int sig : watched) {
        struct sigaction current = {};
        sigaction(sig, nullptr, &current);
        bool const marker = current.sa_handler == &marker_handler &&
                            (current.sa_flags & SA_RESTART) &&
                            sigismember(&current.sa_mask, SIGUSR1);
        if (marker)
            continue;
        text += " " + std::to_string(sig) + ":" +
                (current.sa_handler == &body_handler ? "body's"
                 : current.sa_handler == SIG_DFL     ? "default"
                                                     : "another");
    }
    return text.empty() ? "markers" : "changed" + text;
}

struct action_watcher : test_observer {
    void test_unit_start(test_unit const& tu) override {
        if (tu.type == unit_type_case)
            std::cout << "before " << tu.name << ": " << actions() << std::endl;
    }
    void test_unit_finish(test_unit const& tu, unsigned long) override {
        if (tu.type == unit_type_case)
            std::cout << "after " << tu.name << ": " << actions() << std::endl;
    }
    void test_finish() override { std::cout << "at the end: " << actions() << std::endl; }
};
action_watcher s_watcher;

void install_own(int sig) {
    struct sigaction own = {};
    own.sa_handler = &body_handler;
    sigemptyset(&own.sa_mask);
    sigaction(sig, &own, nullptr);
}

void looks_inside() { std::cout << "inside: " << actions() << std::endl; }

void installs_its_own_actions() {
    install_own(SIGSEGV);
    install_own(SIGABRT);
}

void installs_and_throws() {
    install_own(SIGFPE);
    throw std::runtime_error("after installing");
}

void installs_and_faults() {
    install_own(SIGBUS);
    std::raise(SIGTRAP);
}

// The nested call restores what was in force when it started: the body's
// own action, then the monitor's for the rest.
void nests_a_call() {
    install_own(SIGILL);
    ravix::execution_monitor inner;
    inner.execute([] { return 0; }, true, 3);
    std::cout << "after the nested call: " << actions() << std::endl;
}

} // namespace

test_suite* init_unit_test_suite(int, char*[]) {
    install_markers();
    framework::register_observer(s_watcher);
    test_suite* master = RAVIX_TEST_SUITE("actions");
    master->add(RAVIX_TEST_CASE(&looks_inside));
    master->add(RAVIX_TEST_CASE(&installs_its_own_actions));
    master->add(RAVIX_TEST_CASE(&installs_and_throws));
    master->add(RAVIX_TEST_CASE(&installs_and_faults));
    master->add(RAVIX_TEST_CASE(&looks_inside), 0, 5);
    master->add(RAVIX_TEST_CASE(&nests_a_call));
    return master;
}
