/*
 * Holds the shared deck pointer, null until a deck's Awake.
 */
#include "table/CardItemsDeck.h"

namespace table {

CardItemsDeck* CardItemsDeck::instance = nullptr;

}  // namespace table
