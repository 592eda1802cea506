// Says which width of Windows code ran: the Windows checks run it first,
// to learn whether this machine can execute the build under Wine at all.
#include <cstdio>

int main() {
    std::printf("ort-wine-probe %d\n", static_cast<int>(sizeof(void*) * 8));
    return 0;
}
