# Prints a tag as XBase::Index sees it, "key|record number" a line: all of it, or from a key on.
# usage: index.pl <file> <tag> <C or N> [<key>]
use strict;
use warnings;
use XBase::Index;

my ($file, $tag, $type, $from) = @ARGV;
my $index = XBase::Index->new($file, tag => $tag, type => $type) or die XBase::Index->errstr;
defined $from ? $index->prepare_select_eq($from) : $index->prepare_select;
while (my ($key, $record) = $index->fetch) {
    $key =~ s/ +$//;
    print "$key|$record\n";
}
