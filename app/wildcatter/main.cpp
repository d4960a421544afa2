#include <cstdio>

int main() {
    std::puts("wildcatter");
    return 0;
}
