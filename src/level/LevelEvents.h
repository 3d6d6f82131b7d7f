// The one channel through which the level controller tells its interface what happened: the
// panels subscribe once, when the interface is built, and hear every event in the order they
// subscribed. A listener that goes before its scene (the intro card) unsubscribes itself.
#pragma once

#include <algorithm>
#include <vector>

#include "level/ILevelListener.h"

class LevelEvents {
public:
    void Subscribe(ILevelListener& listener) { _listeners.push_back(&listener); }
    void Unsubscribe(ILevelListener& listener) { std::erase(_listeners, &listener); }

    // Tells every listener.
    template <class... Params, class... Args>
    void Publish(void (ILevelListener::*event)(Params...), Args&&... args) {
        for (ILevelListener* listener : Snapshot()) {
            (listener->*event)(args...);
        }
    }

    // Offers a wish to the listeners in turn; true once one has taken it.
    template <class... Params, class... Args>
    bool Offer(bool (ILevelListener::*wish)(Params...), Args&&... args) {
        const std::vector<ILevelListener*> listeners = Snapshot();
        return std::any_of(listeners.begin(), listeners.end(),
                           [&](ILevelListener* listener) { return (listener->*wish)(args...); });
    }

private:
    // A listener may unsubscribe while it hears an event.
    std::vector<ILevelListener*> Snapshot() const { return _listeners; }

    std::vector<ILevelListener*> _listeners;
};
