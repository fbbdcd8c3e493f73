#pragma once
// Base of the game's singletons: the first getInstance() makes the one object with a plain allocation, and it
// lives for the whole run. No locking: every caller is on the main thread.

template <class T> class SingleInstance
{
public:
    static T* getInstance()
    {
        if (!instance) {
            instance = new T();
        }
        return instance;
    }

protected:
    static inline T* instance = nullptr;
};
