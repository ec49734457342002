#pragma once

#include "pages/translate/translate_page_view_state.h"
#include "services/translate/translation_result.h"

// How the page's records read to its view: absent fields become empty texts.
WordViewModel toWordViewModel(const TranslationWord& word);
ResultViewModel toResultViewModel(const TranslationResult& result);
