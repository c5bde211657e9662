-- The other orders German allows for a sentence of sentence building.
--
-- A sentence's stored order ("CumleYapi") is one of the orders a learner may build;
-- a moved adverbial, the subject after a fronted element or two adverbials exchanged
-- can give another order that is just as right. Each accepted order is a row here:
-- "dizilis" lists the positions of the sentence's tokens (indexes into "CumleYapi")
-- in the order's sequence, "cumle" is the order as text, written as it is shown
-- (its first word capitalised). Content: loaded by backend/seed, read-only to clients.

create table public.cumle_siralamalari (
  cumle_id integer not null references public."AlmancaCumlelerTablo" (id) on delete cascade,
  sira smallint not null check (sira >= 1),
  dizilis jsonb not null check (jsonb_typeof(dizilis) = 'array'),
  cumle text not null,
  primary key (cumle_id, sira)
);

alter table public.cumle_siralamalari enable row level security;
create policy icerik_okuma on public.cumle_siralamalari for select to anon, authenticated using (true);
revoke all on public.cumle_siralamalari from anon, authenticated;
grant select on public.cumle_siralamalari to anon, authenticated;

-- The accepted orders of a sentence besides the stored one, in their order.
create or replace function public.cumle_siralamalari_getir(p_sid integer)
returns table (sira smallint, dizilis text, cumle text)
language sql stable set search_path = pg_catalog, public as $$
  select s.sira, s.dizilis::text, s.cumle
  from public.cumle_siralamalari s
  where s.cumle_id = p_sid
  order by s.sira
$$;

revoke all on function public.cumle_siralamalari_getir(integer) from public, anon;
grant execute on function public.cumle_siralamalari_getir(integer) to authenticated;
