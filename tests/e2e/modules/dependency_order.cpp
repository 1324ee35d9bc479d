// Trees whose test cases depend on each other, picked by the first argument:
// "shuffle" for the order of a shuffled run (every test case passes and
// prints its name), "cycle" and "self" for cycles of depends_on, and
// "suite_on_member" for the dependencies that are always skipped.
#include "scenarios.hpp"
#include <ravix/test/unit_test.hpp>

#include <iostream>

using namespace ravix::unit_test;

namespace {

template <char Name> void prints() { std::cout << Name << "\n"; }

test_case* make(char const* name, void (*body)()) {
    return new test_case(name, callback0<ut_detail::unused>(body));
}

// b needs a; in s1, d needs c and e needs b (a level up); f needs the whole
// of s1; s2 needs a and its h needs s1/c; i needs j, declared after it, so
// it is always skipped.
test_suite* shuffle() {
    test_suite* master = RAVIX_TEST_SUITE("master");
    test_case* a = make("a", &prints<'a'>);
    test_case* b = make("b", &prints<'b'>);
    test_suite* s1 = RAVIX_TEST_SUITE("s1");
    test_case* c = make("c", &prints<'c'>);
    test_case* d = make("d", &prints<'d'>);
    test_case* e = make("e", &prints<'e'>);
    test_case* f = make("f", &prints<'f'>);
    test_suite* s2 = RAVIX_TEST_SUITE("s2");
    test_case* g = make("g", &prints<'g'>);
    test_case* h = make("h", &prints<'h'>);
    test_case* i = make("i", &prints<'i'>);
    test_case* j = make("j", &prints<'j'>);
    b->depends_on(a);
    d->depends_on(c);
    e->depends_on(b);
    f->depends_on(s1);
    s2->depends_on(a);
    h->depends_on(c);
    i->depends_on(j);
    master->add(a);
    master->add(b);
    master->add(s1);
    s1->add(c);
    s1->add(d);
    s1->add(e);
    master->add(f);
    master->add(s2);
    s2->add(g);
    s2->add(h);
    master->add(i);
    master->add(j);
    return master;
}

test_suite* cycle() {
    test_suite* master = RAVIX_TEST_SUITE("master");
    test_suite* s = RAVIX_TEST_SUITE("s");
    test_case* a = make("a", &prints<'a'>);
    test_case* b = make("b", &prints<'b'>);
    test_case* c = make("c", &prints<'c'>);
    master->add(make("free", &prints<'x'>));
    master->add(s);
    s->add(a);
    s->add(b);
    master->add(c);
    a->depends_on(c);
    c->depends_on(b);
    b->depends_on(a);
    return master;
}

test_suite* self() {
    test_suite* master = RAVIX_TEST_SUITE("master");
    test_case* a = make("a", &prints<'a'>);
    a->depends_on(a);
    master->add(a);
    return master;
}

// No cycle: a suite that needs one of its members, and a test case that
// needs one declared after it, are skipped as in declared order.
test_suite* suite_on_member() {
    test_suite* master = RAVIX_TEST_SUITE("master");
    test_suite* s = RAVIX_TEST_SUITE("s");
    test_case* a = make("a", &prints<'a'>);
    test_case* b = make("b", &prints<'b'>);
    test_case* c = make("c", &prints<'c'>);
    s->add(a);
    s->depends_on(a);
    master->add(s);
    master->add(b);
    master->add(c);
    b->depends_on(c);
    return master;
}

e2e::scenario const s_scenarios[] = {
    {"shuffle", &shuffle},
    {"cycle", &cycle},
    {"self", &self},
    {"suite_on_member", &suite_on_member},
};

} // namespace

test_suite* init_unit_test_suite(int argc, char* argv[]) {
    return e2e::build_scenario(s_scenarios, argc, argv);
}
