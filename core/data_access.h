// Loads and stores of value data. Value bytes live in untyped pool or heap memory at offsets
// the interpreted program chooses, so every access goes through memcpy: never misaligned,
// never type-punned.
#pragma once
#include <cstdint>
#include <cstring>

template <class T>
inline T LoadValue(const void *address) {
    T value;
    std::memcpy(&value, address, sizeof value);
    return value;
}

template <class T>
inline void StoreValue(void *address, T value) {
    std::memcpy(address, &value, sizeof value);
}

inline unsigned char *LoadPointer(const void *address) { return LoadValue<unsigned char *>(address); }
inline void StorePointer(void *address, const void *pointer) { StoreValue(address, pointer); }
inline int32_t LoadInt(const void *address) { return LoadValue<int32_t>(address); }
inline void StoreInt(void *address, int32_t value) { StoreValue(address, value); }

// 32-bit two's complement arithmetic without signed overflow.
inline int32_t WrapInt(uint32_t value) { return static_cast<int32_t>(value); }
inline int32_t WrapAdd(int32_t a, int32_t b) { return WrapInt(uint32_t(a) + uint32_t(b)); }
inline int32_t WrapSub(int32_t a, int32_t b) { return WrapInt(uint32_t(a) - uint32_t(b)); }
inline int32_t WrapMul(int32_t a, int32_t b) { return WrapInt(uint32_t(a) * uint32_t(b)); }
inline int32_t WrapNeg(int32_t a) { return WrapInt(0u - uint32_t(a)); }
