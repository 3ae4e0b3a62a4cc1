#pragma once
// An allocator that keeps freed single objects for the next allocation of the same type, so
// the guests and tickets of one day reuse the blocks of the day before.

#include <cstddef>
#include <new>
#include <vector>

namespace isle {

template <class T>
class RecyclingAllocator {
public:
    using value_type = T;

    // At most this many free blocks are kept per type; more go back to the heap. A sanitizer
    // build keeps none, so a block used after it was freed is still caught.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr size_t KEPT = 0;
#else
    static constexpr size_t KEPT = 256;
#endif

    RecyclingAllocator() = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U>&) {}

    T* allocate(size_t n) {
        std::vector<void*>* blocks = free_blocks();
        if (n == 1 && blocks != nullptr && !blocks->empty()) {
            void* block = blocks->back();
            blocks->pop_back();
            return static_cast<T*>(block);
        }
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }

    void deallocate(T* p, size_t n) {
        std::vector<void*>* blocks = free_blocks();
        if (n == 1 && blocks != nullptr && blocks->size() < KEPT) {
            blocks->push_back(p);
            return;
        }
        ::operator delete(p);
    }

    template <class U>
    bool operator==(const RecyclingAllocator<U>&) const {
        return true;
    }

private:
    // One list per thread and type. When the thread ends its blocks go back to the heap, and
    // anything freed later (a global dying at exit) goes straight there too.
    struct FreeList {
        std::vector<void*> blocks;
        ~FreeList() {
            for (void* block : blocks) ::operator delete(block);
            closed = true;
        }
    };
    inline static thread_local bool closed = false;

    static std::vector<void*>* free_blocks() {
        if (closed) return nullptr;
        thread_local FreeList list;
        return &list.blocks;
    }
};

}  // namespace isle
