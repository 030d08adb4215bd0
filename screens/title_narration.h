// The title's pages said aloud: each page's words as the picture shows them, said as the
// page first shows.
#pragma once

// page: 0 the title, 1 and 2 the instruction pages.
void SayTitlePage(int page);
