/*
 * Binds the templated computation steps to the integer-only Extended type.
 */
#include "core/isolation.h"

#include "core/extended.h"
#include "core/isolation_steps.h"

namespace vibrosel {

std::optional<Failure> ComputeIsolation(InputSource& in, ResultSink& out,
                                        std::string_view separator) {
    // Each call builds a fresh Run, so no earlier fault carries over.
    return steps::ComputeWith<Extended>(in, out, separator);
}

}  // namespace vibrosel
