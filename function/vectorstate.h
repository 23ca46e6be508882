#pragma once
// Text searches (Qt's regular expressions run as JIT-compiled machine code)
// can leave the upper halves of the processor's wide vector registers in
// use. Until they are cleared, every call into the maths library (exp, sin,
// pow, written for those registers) pays a penalty: measured at thirty
// times the cost of exp on a processor with AVX-512. Work that evaluates
// many points clears them first; the clearing itself costs next to nothing.
inline void clearUpperVectorState()
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx)
        // Every vector register is named as changed, so no value is kept
        // in one across the instruction.
        __asm__ volatile("vzeroupper" ::: "memory", "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5",
                         "xmm6", "xmm7", "xmm8", "xmm9", "xmm10", "xmm11", "xmm12", "xmm13", "xmm14",
                         "xmm15");
#endif
}
