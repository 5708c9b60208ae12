#pragma once
#include <span>
#include "suite/catalogue.h"
namespace test_i18n {
std::span<const suite::Catalogue> Catalogues();
// The same catalogues compiled into writable data (WRITABLE).
std::span<const suite::Catalogue> WritableCatalogues();
}  // namespace test_i18n
