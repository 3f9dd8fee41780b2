#pragma once

// Private to checks/: where a node of a parsed document sits, as `nfse list` names it.

#include <libxml/tree.h>

#include <string>

namespace checks {

// The names of the elements from below the root down to `node`, joined by "/"; an attribute
// ends in "/@Name". An element with a sibling of its name, and every MensagemRetorno, carries
// its index among them from 0 ("ListaMensagemRetorno/MensagemRetorno[0]/Codigo"). Empty for the
// root and for a node outside the document's elements.
std::string ElementPath(const xmlNode* node);

// The local name of an element or attribute.
std::string LocalName(const xmlNode* node);

// The text of an element's text and CDATA children, or an attribute's value.
std::string TextOf(const xmlNode* node);

}  // namespace checks
