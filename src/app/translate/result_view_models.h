#pragma once

#include "app/translate/translate_page_view_state.h"
#include "models/translation_result.h"

// How the page's records read to its view: absent fields become empty texts.
WordViewModel toWordViewModel(const TranslationWord& word);
ResultViewModel toResultViewModel(const TranslationResult& result);
