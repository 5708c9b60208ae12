#pragma once
#include <span>
#include "suite/catalogue.h"
namespace test_i18n {
std::span<const suite::Catalogue> Catalogues();
}
