/*
 * Checks how LanguageObserver keeps and calls its subscribers. Small targets append their names to
 * one shared string, so the order and number of calls can be read from a single text. Callback::of
 * takes the method as a template argument and the target as a pointer, and callbacks made this way
 * compare by both, which lets a fresh one stand for an earlier one. The later tests change the
 * list, or throw, from inside Notify.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Language/LanguageObserver.h"

namespace {

using Chess::UI::Langauge::LanguageObserver;
using Callback = LanguageObserver::Callback;

struct Label {
  std::string name;
  // Not owned: points at the fixture's string, which is declared before the labels and so is built
  // before them and outlives them.
  std::string* journal;
  void refresh() { *journal += name; }
  void refreshTwice() { *journal += name + name; }
};

class LanguageObserverTest : public ::testing::Test {
 protected:
  std::string journal;
  Label a{"a", &journal}, b{"b", &journal}, c{"c", &journal};
  LanguageObserver observer;
};

TEST_F(LanguageObserverTest, CallsEachTargetAndMethodOnceInOrderOfFirstSubscription) {
  observer.Subscribe(Callback::of<&Label::refresh>(&a));
  observer.Subscribe(Callback::of<&Label::refresh>(&b));
  observer.Subscribe(Callback::of<&Label::refresh>(&a));       // equal to the first: ignored
  observer.Subscribe(Callback::of<&Label::refreshTwice>(&a));  // another method of the same target
  observer.Notify();
  EXPECT_EQ(journal, "abaa");
}

TEST_F(LanguageObserverTest, UnsubscribingWithAFreshCallbackRemovesTheEarlierOne) {
  observer.Subscribe(Callback::of<&Label::refresh>(&a));
  observer.Subscribe(Callback::of<&Label::refresh>(&b));
  observer.Unsubscribe(Callback::of<&Label::refresh>(&c));  // never subscribed: nothing changes
  observer.Unsubscribe(Callback::of<&Label::refresh>(&a));
  observer.Subscribe(Callback::of<&Label::refresh>(&a));  // back, now at the end
  observer.Notify();
  EXPECT_EQ(journal, "ba");
}

TEST_F(LanguageObserverTest, EmptyCallbacksAndNoSubscribersAreHarmless) {
  observer.Notify();
  observer.Subscribe(Callback{});
  observer.Subscribe(Callback{});
  observer.Subscribe(Callback::of<&Label::refresh>(&c));
  observer.Notify();
  EXPECT_EQ(journal, "c");
}

struct Unsubscriber {
  LanguageObserver* observer;
  Label* victim;
  Label* newcomer;
  // Runs inside Notify, so both calls change the list that is being walked. In a second broadcast
  // neither has an effect: the victim is gone and the newcomer is already subscribed.
  void run() {
    observer->Unsubscribe(Callback::of<&Label::refresh>(victim));
    observer->Subscribe(Callback::of<&Label::refresh>(newcomer));
  }
};

TEST_F(LanguageObserverTest, ACallbackMayChangeTheListWhileTheBroadcastRuns) {
  Unsubscriber changer{&observer, &b, &c};
  observer.Subscribe(Callback::of<&Label::refresh>(&a));
  observer.Subscribe(Callback::of<&Unsubscriber::run>(&changer));
  observer.Subscribe(Callback::of<&Label::refresh>(&b));
  observer.Notify();
  EXPECT_EQ(journal, "a");  // b left before its turn, c joined for the next broadcast
  observer.Notify();
  EXPECT_EQ(journal, "aac");
}

struct Thrower {
  void fail() { throw std::runtime_error("refresh failed"); }
};

TEST_F(LanguageObserverTest, AnExceptionEndsTheBroadcastAtItsCallback) {
  Thrower thrower;
  observer.Subscribe(Callback::of<&Label::refresh>(&a));
  observer.Subscribe(Callback::of<&Thrower::fail>(&thrower));
  observer.Subscribe(Callback::of<&Label::refresh>(&b));
  EXPECT_THROW(observer.Notify(), std::runtime_error);
  EXPECT_EQ(journal, "a");
}

}  // namespace
