/*
 * Builds the cover-letter catalogue as a list of TemplateText values. Each value is made by
 * templateText from a title, a set of TemplateMode values and one raw-string text. One title
 * appears in two entries when a sample letter and its key phrases are split by mode: the Letters
 * entry holds the full sample, and the Sentences-plus-Phrases entry holds the phrase list that the
 * sample's own text asks the reader to open with Sentences. Each raw string starts with a line
 * break right after R"txt( and ends with one before )txt". A fresh list is built and returned by
 * value on every call, so no state is kept between calls.
 */
#include "letters/TemplateCatalogue.h"

// The Cover Letter category: an annotated outline and two sample letters,
// each letter with a list of its key phrases. Trailing blanks inside the
// strings are part of the texts.
QList<TemplateText> coverLetterTemplates()
{
    using M = TemplateMode;
    // Five entries, in this order: Outline, then a Letters entry and a Sentences-plus-Phrases
    // entry for Example 1, then the same pair for Example 2. Counted per mode, Letters gets three
    // entries (Outline, Example 1, Example 2), and so do Sentences and Phrases. That is because
    // the Outline counts for all three modes and each example gives one entry to Letters and one
    // shared entry to the other two. A new sample letter keeps that balance only if it also gets
    // both entries under one identical title.
    return {
        // Shown for every kind; three writes.
        templateText(QStringLiteral("Outline"), {M::Letters, M::Sentences, M::Phrases}, R"txt(
Cover Letter Outline

A cover letter always goes with the resume or CV that you send to an employer when you hope to be invited to an interview. 
It introduces you to the person who reads it, says why you are writing and asks for an interview about the post.
Below is the outline of a cover letter, with a note on what each part holds: 
1. 

24 Harbour View Road 
Millbrook, OH 44120 
March 3, 2025 
(Begin the letter with your own address and the date, followed by the address of the firm you write to.)
2.

 Mr. XX, Personnel Manager
 Kestrel Shipping Company 
480 Lakeside Avenue 

(Use complete title and address; don't abbreviate.)
3. 

Dear Mr. XX: 
(Always try to write directly to the person who is in charge of hiring.)
~~~
4. 

Opening paragraph 
- Use one of the following to catch the reader's attention at once and to make it clear which job you are applying for:

   Summarize the opening 
   Name the opening 
   Request an opening 
   Question the availability of an opening 

5.

Middle paragraph(s)
- In each middle paragraph use one of the following to give the reader plenty of reasons to invite you for an interview:

   Education 
   Work experience 
   Ability to work with others and/or alone 
   Interest in your field 
   Interest in the company 
   Responsibilities in previous positions 

~~~
6.

Closing paragraph 

- Use the closing paragraph to move the reader to take action.
(Ask for an appointment for an interview and offer to come to the employer's office at a time that suits them. Make a reply easy for the reader: give a telephone number where you can be reached during the day and an e-mail address that you read every day.)

Sincerely, 

Your Name
(Always sign letters.)

Enclosure 
)txt"),
        // A reply to a newspaper advertisement.
        templateText(QStringLiteral("Example 1"), {M::Letters}, R"txt(
Cover Letter: Example 1

This is an example of a letter written in reply to an advertisement in the newspaper. Before you read the letter, click on Sentences to see useful key phrases for your own cover letters.

24 Harbour View Road 
Millbrook, OH 44120
March 3, 2025


Mr. XX, Personnel Manager 
Brightwater Legal Services
215 Quay Street


Dear Mr. XX: 

I am writing in reply to your advertisement in the Millbrook Daily News of February 27 for a legal assistant specialised in port regulations. My qualifications match the requirements of the post closely, and I would welcome the chance to put them to use for a firm with your reputation in shipping law. 

I graduated with honours from Lakeshore State University with a degree in maritime law, and my final paper, praised by the examiners, dealt with the rules that govern the loading and inspection of cargo in inland ports. 

For the past four years I have worked for the Port Authority of Millbrook, first as a clerk in the permits office and, after my promotion two years ago, as an assistant to the authority's legal adviser, preparing contracts and licences for port users. 

I enclose my resume for your review. I will call your office within five days to arrange an interview at a time convenient for you. 


Sincerely, 

Your Name 

Enclosure 
)txt"),
        // Its key phrases.
        templateText(QStringLiteral("Example 1"), {M::Sentences, M::Phrases}, R"txt(
Useful Key Phrases
• I am writing in reply to your advertisement in .... for a legal assistant 
• My qualifications match the requirements of the post closely, and I would welcome ... 
• I graduated with honours from ... with a degree in maritime law 
• For the past four years I have worked for ..., and two years ago I was promoted 
• I will call your office within five days to arrange an interview at a time that suits you
)txt"),
        // A letter requesting a position.
        templateText(QStringLiteral("Example 2"), {M::Letters}, R"txt(
Cover Letter: Example 2

This is an example of a letter requesting a position. Before you read the letter, click on Sentences to see useful key phrases for your own cover letters.

24 Harbour View Road 
Millbrook, OH 44120
March 3, 2025


Mr. XX, Personnel Manager 
Brightwater Legal Services
215 Quay Street


Dear Mr. XX: 

Please accept the enclosed resume as my application for the post of area sales manager with your firm. 
I believe that I bring the right mix of marketing and management skills to the post, and that my experience in building and leading sales teams would make me a valuable member of your staff. 

At present I coordinate the work of two local sales teams for a large wholesaler of office supplies, where I plan the yearly campaigns, set targets for each team, train new staff and report to the regional director. In the last two years both teams have reached their targets, and one of them has doubled its sales to schools and public offices. 

I would be glad to discuss the post and my ideas for your sales area with you in person. Please telephone me at 555-0147 after four in the afternoon to arrange a meeting at your convenience. 

Sincerely, 

Your Name 

Enclosure 
)txt"),
        // Its key phrases.
        templateText(QStringLiteral("Example 2"), {M::Sentences, M::Phrases}, R"txt(
Useful Key Phrases

• Please accept the enclosed resume as my application for the post of .... 
• I believe that I bring the right mix of ... and ... skills to the job 
• my experience in building and leading sales teams would make me a valuable member of your team 
• At present I coordinate the work of .... 
• I would be glad to discuss the post with you in person
• Please telephone me at ... after four in the afternoon 
)txt"),
    };
}
