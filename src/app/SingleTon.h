// Template base of the application's singletons: one instance per type, made on first access, never
// destroyed.
#pragma once

#include <cstring>
#include <new>

template <typename T>
class SingleTon {
public:
    // The instance starts zero-filled (false, null, 0) before its constructor
    // runs, so fields that the constructor leaves alone read as zero.
    static T* getInstance() {
        if (m_Instance == nullptr) {
            void* memory = ::operator new(sizeof(T));
            std::memset(memory, 0, sizeof(T));
            m_Instance = new (memory) T();
        }
        return m_Instance;
    }

protected:
    SingleTon() = default;
    ~SingleTon() = default;

private:
    static inline T* m_Instance = nullptr;
};
