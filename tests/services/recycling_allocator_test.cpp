// The allocator that recycles the blocks of a day's guests and tickets.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "services/recycling_allocator.h"

namespace isle {
namespace {

struct Plate {
    std::string dish = "chowder";
    double price = 9.5;
};

template <class T>
bool recycles() {
    return RecyclingAllocator<T>::KEPT > 0;
}

TEST(RecyclingAllocator, AFreedBlockServesTheNextObjectOfItsType) {
    if (!recycles<Plate>()) GTEST_SKIP() << "a sanitizer build keeps no blocks";
    RecyclingAllocator<Plate> alloc;
    Plate* first = alloc.allocate(1);
    alloc.deallocate(first, 1);
    Plate* second = alloc.allocate(1);
    EXPECT_EQ(second, first);
    alloc.deallocate(second, 1);

    // Arrays are never kept, so a later single object does not get an array's block.
    Plate* many = alloc.allocate(3);
    alloc.deallocate(many, 3);
    Plate* single = alloc.allocate(1);
    EXPECT_EQ(single, first);
    alloc.deallocate(single, 1);
}

TEST(RecyclingAllocator, SharedObjectsLiveAndDieAsUsual) {
    std::vector<std::weak_ptr<Plate>> gone;
    for (int round = 0; round < 3; ++round) {
        std::vector<std::shared_ptr<Plate>> day;
        for (int i = 0; i < 50; ++i) {
            day.push_back(std::allocate_shared<Plate>(RecyclingAllocator<Plate>()));
            day.back()->price = i;
        }
        for (int i = 0; i < 50; ++i) {
            EXPECT_EQ(day[i]->dish, "chowder");  // a recycled block is constructed afresh
            EXPECT_EQ(day[i]->price, i);
        }
        gone.push_back(day.front());
    }
    for (const auto& plate : gone) EXPECT_TRUE(plate.expired());
}

// Run under the sanitizers this also shows that nothing leaks or is freed twice.
TEST(RecyclingAllocator, BlocksBeyondTheCapAndOtherThreadsGoBackToTheHeap) {
    RecyclingAllocator<Plate> alloc;
    std::vector<Plate*> blocks;
    for (size_t i = 0; i < RecyclingAllocator<Plate>::KEPT + 10; ++i)
        blocks.push_back(alloc.allocate(1));
    for (Plate* block : blocks) alloc.deallocate(block, 1);

    // Another thread has its own list, which goes with it.
    std::thread worker([] {
        auto plate = std::allocate_shared<Plate>(RecyclingAllocator<Plate>());
        plate.reset();
        plate = std::allocate_shared<Plate>(RecyclingAllocator<Plate>());
        EXPECT_EQ(plate->dish, "chowder");
    });
    worker.join();
}

}  // namespace
}  // namespace isle
