# The engines' vector kernels. Every kernel has a baseline (SSE2) form built
# with the target's own flags; on 64-bit x86 it also has an AVX2 form, whose
# sources ort_avx2_sources() compiles with -mavx2 (never -mfma: contraction
# stays off, so both forms give the same bits). ORT_HAS_AVX2_PATH tells the
# code which forms exist; the processor decides at load which one runs.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
  set(ORT_HAS_AVX2_PATH ON)
  add_compile_definitions(ORT_HAS_AVX2_PATH=1)
else()
  set(ORT_HAS_AVX2_PATH OFF)
endif()

function(ort_avx2_sources target)
  if(NOT ORT_HAS_AVX2_PATH)
    return()
  endif()
  target_sources(${target} PRIVATE ${ARGN})
  set(flags -mavx2)
  if(WIN32)
    # 64-bit Windows keeps the stack 16-byte aligned, which GCC does not
    # honour for 32-byte spills: let the assembler emit unaligned moves.
    list(APPEND flags -Wa,-muse-unaligned-vector-move)
  endif()
  set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS "${flags}")
endfunction()
