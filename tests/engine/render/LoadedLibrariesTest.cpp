#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

#include <dlfcn.h>
#include <gtest/gtest.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

namespace velmora {
namespace {

using Slots = void** (*)();

// In a thread of its own, so that its slots are new: takes chunks of their size until the heap's next one starts
// 16 bytes past a page, as the block of LLVM's thread-locals sometimes does under the driver. Then the slots get it,
// hold the only pointer to some memory, and a leak check runs. False if the slots landed elsewhere.
bool CheckWithSlotsPastAPage(Slots slotsOfThisThread) {
    std::vector<std::uintptr_t> taken;
    taken.reserve(4096);
    taken.push_back(reinterpret_cast<std::uintptr_t>(std::malloc(4 * sizeof(void*))));
    while (taken.size() < taken.capacity()) {
        taken.push_back(reinterpret_cast<std::uintptr_t>(std::malloc(4 * sizeof(void*))));
        const std::uintptr_t step = taken.back() - taken[taken.size() - 2];
        if ((taken.back() + step) % 4096 == 16) break;
    }
    void** slots = slotsOfThisThread();
    const bool pastAPage = reinterpret_cast<std::uintptr_t>(slots) % 4096 == 16;
    if (pastAPage) {
        slots[0] = std::malloc(100);
        EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
        std::free(slots[0]);
    }
    for (const std::uintptr_t chunk : taken) std::free(reinterpret_cast<void*>(chunk));
    return pastAPage;
}

TEST(LoadedLibraries, TheLeakCheckReadsTheirThreadLocalsWhereverTheHeapPutsThem) {
    void* library = dlopen(VELMORA_THREAD_SLOTS, RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto slotsOfThisThread = reinterpret_cast<Slots>(dlsym(library, "ThreadSlots"));
    ASSERT_NE(slotsOfThisThread, nullptr);

    bool checked = false;
    for (int attempt = 0; attempt < 8 && !checked; ++attempt)
        std::thread([&] { checked = CheckWithSlotsPastAPage(slotsOfThisThread); }).join();
    EXPECT_TRUE(checked) << "the heap never put the slots 16 bytes past a page";
}

}  // namespace
}  // namespace velmora
#endif
