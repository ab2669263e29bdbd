// A library to load at run time, like the ones a graphics driver brings in: glibc gives each thread its slots the first
// time the thread touches them, in a block from the heap.
extern "C" void** ThreadSlots() {
    static thread_local void* slots[4];
    return slots;
}
