// The page's messages; what it implements and what not: WebPage.h.
#include "platform/web/WebPage.h"

extern "C" {
void quadrille_page_show_problem(const char* text);
void quadrille_page_closed();
void quadrille_page_ended(int status);
void quadrille_page_mark(const char* name);
int quadrille_page_resources_complete();
}

namespace quadrille {

// The pointer is good only during this call, so the page's side has to copy the text if it keeps
// it.
void WebPage::ShowProblem(const std::string& text) {
  quadrille_page_show_problem(text.c_str());
}

void WebPage::Closed() {
  quadrille_page_closed();
}

void WebPage::Ended(int status) {
  quadrille_page_ended(status);
}

// The name is handed on as it is, so it must be a zero-terminated string.
void WebPage::Mark(const char* name) {
  quadrille_page_mark(name);
}

bool WebPage::ResourcesComplete() {
  return quadrille_page_resources_complete() != 0;
}

}  // namespace quadrille
